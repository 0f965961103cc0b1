/*
 * Furnishes the valley's settlements, sniper posts and roadside. The helpers at the top build
 * single pieces about their own origin, and the `Build` functions set these down at map positions
 * with a yaw in degrees, where 0 faces north (+z) and 90 faces east. The stockade, tent camp and
 * ruins count positions from their own centres, while the village and the roadside use plain map
 * coordinates. Cover and named places carry markers whose numbers come from list order. Everything
 * here has to be placed before the planting, which fills the ground around it.
 */
#include "bake/places/jungle/Jungle.h"
#include "bake/places/scenery/Camp.h"
#include "bake/places/scenery/Nature.h"

namespace bake::jungle {
namespace {

using namespace finish;

constexpr Color kRustyRoof = Color::Hex(0xC08C6C);
constexpr Color kArmyGreen = Color::Hex(0x8C9868);

// `point` is x and z on the map, so its second part is z although `Vec2` calls it y. The default
// yaw lets an entry give a point alone.
struct Spot {
  Vec2 point;
  float yaw = 0.0f;
};

/// Puts out cover, turn and turn about of each kind. Each has a marker `<prefix>Cover<n>` at its
/// centre, which faces across its long side.
void PutCover(Place& place, const std::string& prefix, std::initializer_list<Spot> spots) {
  int n = 0;
  for (const Spot& spot : spots) {
    // Even entries are sandbags and odd ones crates, and every fourth from the third also gets
    // drums beside its sandbags. Entries 0 to 3 thus give sandbags, crates, sandbags with drums,
    // crates. Since n also names the marker, inserting an entry renames and changes all that
    // follow it.
    Piece piece = n % 2 ? CrateStack(n / 2) : Sandbags(3.0f);
    if (n % 4 == 2) piece.Put(DrumStack(n), {2.2f, 0.0f, 0.0f});
    place.Put(piece.Mark(prefix + "Cover" + std::to_string(n), kZero), spot.point, spot.yaw);
    ++n;
  }
}

Piece Well() {
  Piece well;
  // The profile climbs the outside from below ground, crosses the rim at 0.85 and drops down the
  // inside to a closed bottom at 0.2, so the shaft needs no hole in the terrain.
  well.Solid(
      Lathe({{0.95f, -0.3f}, {0.95f, 0.85f}, {0.68f, 0.85f}, {0.68f, 0.2f}, {0, 0.2f}}, 8, 30.0f),
      kMasonry.Tiled(1.8f));
  well.Add(
      Post({0.85f, 2.2f, 0}, 0.12f).MirrorX().Add(Rod({-0.9f, 1.6f, 0}, {0.9f, 1.6f, 0}, 0.09f, 5)),
      kPlanks);
  return well.Add(PitchedRoof({2.3f, 1.7f}, 2.0f, 2.5f, 0.05f), kPlanks);
}

Piece WashingLine() {
  constexpr Color kCloths[] = {Color::Hex(0xD86848), Color::Hex(0xF0E8D0), Color::Hex(0x5C94B4),
                               Color::Hex(0xE8BC54)};
  Piece line;
  line.Add(Post({2.1f, 2.2f, 0}, 0.08f)
               .MirrorX()
               .Add(Tube({{-2.1f, 2.1f, 0}, {2.1f, 2.1f, 0}}, {0.015f}, 3, false)),
           kPlanks);
  for (int i = 0; i < 4; ++i) {
    const float drop = 0.6f + 0.4f * Hash(i);
    // Moving the cloth down by half its length puts its top edge at the origin, so that the turn
    // swings it about the line. Lifting it to 2.1 has to come last. The cloths are 0.75 wide and
    // 0.92 apart, which leaves gaps of 0.17.
    line.Add(Card({0.75f, drop})
                 .Move(kDown * drop * 0.5f)
                 .Turn(20.0f * Hash(i, 1), 0, 0)
                 .Move({i * 0.92f - 1.38f, 2.1f, 0})
                 .TwoSided()
                 .Tint(kCloths[i]),
             kCanvas);
  }
  return line.NearOnly();
}

/// Lily pads and reeds, about the middle of the pond's surface.
Piece PondLife() {
  Piece life;
  for (int i = 0; i < 16; ++i) {
    const int cluster = i / 4;
    // Neighbours in a cluster are 13 degrees apart, while the extra 47 at each new cluster opens a
    // gap of 60. The first cluster covers 0 to 39 degrees and the second starts at 99.
    const Quat round = Euler(0.0f, i * 13.0f + cluster * 47.0f, 0.0f);
    const Mesh pad = Lathe({{0.25f + 0.25f * Hash(i, 1), 0.03f}, {0, 0.04f}}, 6);
    // The origin is the water's surface, so the small heights in the profile keep the pads just
    // above it. Pads start 4 m from the middle; the reeds below stand at 8 m or more, towards the
    // bank.
    life.Near(Mesh(pad).Move(round * kForward * (4.0f + 3.0f * Hash(i))).Tint(kMoss), kCanvas);
    life.Put(Tuft().Transform(kZero, round, {1.3f, 2.6f, 1.3f}),
             round * kForward * (8.0f + Hash(i, 2)));
  }
  return life;
}

Piece Pillar(float height, bool capped) {
  // The wide base is lowered before the shaft is added, so that half of it is buried and the shaft
  // still starts at y = 0.
  Mesh stone = Bottomless(Slab({1.3f, 1.0f, 1.3f}))
                   .Move(kDown * 0.5f)
                   .Add(Bottomless(Slab({0.9f, height, 0.9f})));
  if (capped) stone.Add(Slab({1.25f, 0.35f, 1.25f}).Move(kUp * height));
  Piece pillar = Piece().Solid(stone, kMasonry);
  // The vines hang 0.05 in front of the shaft's face at z = 0.45, so that the two surfaces do not
  // coincide. They cover the height from 0.2 to 1.0 of the shaft.
  return pillar.Near(Showing(Leaf::Vines, Card({0.9f, height * 0.8f}))
                         .Turn(0, 0, 180)
                         .Move({0, height * 0.6f, 0.5f}),
                     kFoliage);
}

Piece BrokenWall(float length, int seed) {
  constexpr int kSteps = 5;
  std::vector<Vec2> outline{{length * 0.5f, -0.5f}, {-length * 0.5f, -0.5f}};
  for (int i = 0; i < kSteps; ++i) {
    // The middle step is fixed at 0.8 + 0.4 * 4 = 2.4 m. The outer steps come to 0.8 or 1.2 and
    // those next to the middle to 1.6 or 2.0, so the wall always peaks at its centre while the
    // seed varies the rest.
    const float top =
        0.8f +
        0.4f * (i * 2 == kSteps - 1 ? 4 : static_cast<int>(Hash(i, seed) * 2.0f) + i % 2 * 2);
    // Two points at the same height make each flat top, and the next step starts at the same x,
    // which makes the riser vertical. `float{kSteps}` avoids integer division.
    outline.emplace_back(length * (i / float{kSteps} - 0.5f), top);
    outline.emplace_back(length * ((i + 1) / float{kSteps} - 0.5f), top);
  }
  return Piece().Solid(Bottomless(Extrude(outline, 0.7f)), kMasonry);
}

/// A terrace with a stepped tower over a passage.
Piece Shrine() {
  constexpr float kTerrace = 1.2f;
  Piece shrine;
  // The slab is 0.5 taller than the terrace and sunk by as much, so its top stays at `kTerrace`
  // while its foot reaches into uneven ground.
  shrine.Solid(Bottomless(Slab({11.0f, kTerrace + 0.5f, 11.0f})).Move(kDown * 0.5f), kMasonry);
  // 8.1 is half the terrace, 5.5, plus the stairs' depth of 2.6, so each flight ends at the
  // terrace edge.
  shrine.Put(Stairs({4.0f, kTerrace, 2.6f}, kMasonry), {0, 0, 8.1f}, 180.0f)
      .Put(Stairs({4.0f, kTerrace, 2.6f}, kMasonry), {0, 0, -8.1f});
  const Mesh arch = Extrude({{-2.8f, 0},
                             {-1.3f, 0},
                             {-1.3f, 2.4f},
                             {-0.8f, 3.0f},
                             {0, 3.4f},
                             {0.8f, 3.0f},
                             {1.3f, 2.4f},
                             {1.3f, 0},
                             {2.8f, 0},
                             {2.6f, 4.0f},
                             {-2.6f, 4.0f}},
                            5.0f);
  shrine.Solid(Mesh(arch).Move(kUp * kTerrace), kMasonry);
  for (int tier = 0; tier < 4; ++tier) {
    const float width = 6.0f - 1.35f * tier;
    // The lowest tier rests on the arch, whose top is 4.0 above the terrace. Each body is 1.6
    // tall, which is also the step between tiers, so every tier sits on the one below.
    const Vec3 base = kUp * (kTerrace + 4.0f + 1.6f * tier);
    shrine.Add(Slab({width, 0.4f, width})
                   .Add(Bottomless(Slab({width - 1.1f, 1.6f, width - 1.1f})))
                   .Move(base),
               kMasonry);
  }
  // At z = 3.03 the vines hang just clear of the lowest tier, whose half width is 3.0. The
  // fourfold copy works because that tier is square.
  shrine.Near(Showing(Leaf::Vines, Card({2.4f, 3.2f}))
                  .Turn(0, 0, 180)
                  .Move({1.6f, kTerrace + 2.6f, 3.03f})
                  .Radial(4),
              kFoliage);
  for (const float x : {-4.6f, 4.6f}) {
    // Three pillars are whole and capped; the one at negative x and z is a bare stump of 1.6.
    shrine.Put(Pillar(3.2f, true), {x, kTerrace, 4.6f})
        .Put(Pillar(x < 0.0f ? 1.6f : 3.2f, x > 0.0f), {x, kTerrace, -4.6f});
    shrine.Put(Torch(), {x * 0.55f, kTerrace, 4.8f});
  }
  return shrine.Mark("Shrine", kUp * kTerrace);
}

/// A shut gate across the road where it leaves the valley.
Piece RoadGate() {
  Piece gate = Gateway(7.0f);
  // Each leaf spans x from 0.035 to 3.485, so the pair fills the 7 m gateway with a narrow slit in
  // the middle.
  gate.Solid(Slab({3.45f, 3.4f, 0.14f}).Move({1.76f, -0.4f, 0}).MirrorX(), kPlanks);
  gate.Add(Beam({0.2f, 0.3f, 0}, {3.3f, 2.7f, 0}, 0.26f, 0.2f).MirrorX().Tint(paint::kDarkWood),
           kPlanks);
  for (const float x : {-10.0f, -6.0f, 6.0f, 10.0f})
    gate.Put(Palisade(4.0f), {x, (std::abs(x) - 6.0f) * 0.2f, 0});
  return gate;
}

}  // namespace

void BuildVillage(Place& place) {
  // The positions below are map coordinates, not offsets, so changing `kVillage` moves the marker,
  // the levelled ground and the clearing but leaves the buildings behind.
  place.Mark("Village", kVillage);
  place.Put(Hut({7.5f, 5.0f}, kBamboo), {17, 23}, 200)
      .Put(Hut({5.0f, 4.2f}, kPlanks), {-1, 25}, 160);
  place.Put(Hut({5.5f, 4.2f}, kBamboo), {27, 14}, 235)
      .Put(Hut({5.0f, 4.0f}, kBamboo), {-11, 15}, 130);
  place.Put(Hut({5.5f, 4.2f}, kPlanks), {25, -5}, 330);
  place.Put(Shelter({6.0f, 4.0f}, kRustyRoof), {7, -6}, 8).Put(MapTable(), {7, -6.5f}, 8);
  place.Put(WashingLine(), {-6, 19.5f}, 140).Put(WashingLine(), {30.5f, 20}, 50);
  place.Put(Well(), {11, 14}, 20).Put(Campfire(), {2, 14}).Put(Log(2.6f), {0.5f, 16.6f}, -25, 0.6f);
  place.Put(Watchtower("VillageTower"), {9.5f, 30}, 200)
      .Put(Watchtower("VillageTowerEast"), {33, -2}, 260);
  place.Put(Parked(Vehicle::Pickup), {19, 12.5f}, 105).Put(Nest(), {-12, -2}, 245);
  place.Put(LampPost(), {-4, 9.6f}, 180)
      .Put(LampPost(), {16, 1.8f})
      .Put(Torch(), {12, -13})
      .Put(Torch(), {30, 23});
  place.Run({{-17, 12}, {-18, 19}, {-13, 23}}, 3.0f, RailFence)
      .Run({{21, -10}, {28, -11}, {31, -7}}, 3.0f, RailFence);
  PutCover(place, "Village",
           {{{-2, -3}, 215},
            {{14, -3}, 170},
            {{5, 20}, 190},
            {{-6, 11}, 240},
            {{22, 1}, 265},
            {{23, 18.5f}, 220},
            {{11, -17}, 180},
            {{2, -13}, 200}});
  int seed = 0;
  for (const Vec2& point :
       Path{{-7, 22}, {24, 25}, {31, 19}, {29, -12}, {13, 37}, {30, 52}, {31, 39}}) {
    // The seed picks the palm and the banana plant and also turns them, so reordering the list
    // changes how each spot looks.
    place.Put(Palm(seed), point, seed * 100.0f)
        .Put(BananaPlant(seed), point + Vec2(1.4f, 0.8f), seed * 50.0f);
    ++seed;
  }
  Piece jetty = Piece().Solid(Slab({1.8f, 0.12f, 6.0f}).Move(kUp * 0.3f), kPlanks);
  jetty.Add(Post({0.85f, 1.3f, -2.6f}, 0.14f).Move(kDown * 0.4f).Repeat(3, {0, 0, 2.6f}).MirrorX(),
            kPlanks);
  // The jetty takes an explicit height, since the ground beneath it dips into the pond. Its deck
  // begins at 0.3, which is 0.4 above the water.
  place.PutAt(jetty, {15, 0, 45}, 85).Put(Torch(), {11, 47});
  place.PutAt(PondLife(), AtHeight(kPond, kPondLevel));
}

void BuildStockade(Place& place) {
  const auto at = [](float x, float z) { return kStockade + Vec2(x, z); };
  const float r = kStockadeRadius;
  place.Mark("Stockade", kStockade);
  // The side below the sniper post has only a rail, so that the yard can be seen from there.
  for (const Vec2& span : Path{{11, 79}, {101, 169}, {191, 232}, {318, 349}}) {
    // Angles run clockwise from north. The spans leave gaps of 22 degrees at 0, 90 and 180 for the
    // three gateways: about 5.7 m at this radius, for gateways of 5 m. The division sets the
    // number of panels, so 11 to 79 degrees gets 4.
    place.Run(Arc(kStockade, r, span.x, span.y, static_cast<int>((span.y - span.x) / 14.0f)), 5.0f,
              Palisade);
  }
  // The rails cover 232 to 262 and 288 to 318 degrees, which leaves the due west side open without
  // a gateway.
  place.Run(Arc(kStockade, r, 232, 262, 3), 4.0f, RailFence)
      .Run(Arc(kStockade, r, 288, 318, 3), 4.0f, RailFence);
  place.Put(Gateway(5.0f), at(0, r - 0.3f))
      .Put(Gateway(5.0f), at(0, 0.3f - r))
      .Put(Gateway(5.0f), at(r - 0.3f, 0), 90);
  place.Put(Watchtower("StockadeTowerNorth"), at(-6.5f, 10), 300)
      .Put(Watchtower("StockadeTowerSouth"), at(6.5f, -10), 200);
  place.Put(Shed({7.5f, 3.0f, 4.4f}, kArmyGreen), at(7.2f, 7.6f), 222);
  place.Put(Cage().Mark("Cage0", kZero), at(-7, -8.5f), 40)
      .Put(Cage().Mark("Cage1", kZero), at(10.5f, -5), 285);
  place.Put(Campfire(), at(-2, 2)).Put(Floodlight(), at(-3.6f, -12.5f), 20);
  place.Put(Nest(), at(-6, -20), 190).Put(Torch(), at(4.5f, -18)).Put(Torch(), at(-13, 4));
  // The last two entries lie outside the fence, at more than 20 m from the centre with a radius of
  // 15.
  PutCover(place, "Stockade",
           {{at(-9, 2), 270},
            {at(3, -4), 180},
            {at(-3, -7), 190},
            {at(-1.5f, 8), 270},
            {at(6, 0), 250},
            {at(6, -21), 160},
            {at(-5, 20), 340}});
}

void BuildTentCamp(Place& place) {
  const auto at = [](float x, float z) { return kTentCamp + Vec2(x, z); };
  place.Mark("TentCamp", kTentCamp);
  place.Put(Tent({4.2f, 5.5f}, kCamouflage), at(-8, 5), 115)
      .Put(Tent({4.2f, 5.5f}, kCanvas, kArmyGreen), at(-6, -8), 30);
  place.Put(Tent({4.2f, 5.0f}, kCamouflage), at(3, -9.5f), 350);
  place.Put(CamouflageNet({7.5f, 6.0f}), at(7, 5), 25)
      .Put(MapTable(), at(6, 4), 25)
      .Put(RadioSet(), at(8.6f, 5.6f), 205);
  // The campfire's offset has to match the stain that `ShapeLand` puts on the ground here.
  place.Put(Generator(), at(10.5f, 0.5f), 290)
      .Put(RadioMast(), at(4.5f, 11))
      .Put(Campfire(), at(-1.5f, -2.5f));
  place.Put(Log(2.6f), at(-1, -5), 5, 0.6f).Put(Parked(Vehicle::Truck), at(-7.5f, 11.5f), 70);
  place.Put(Watchtower("TentCampTower"), at(-12.5f, -7.5f), 60)
      .Put(Floodlight(), at(1.5f, 9), 170)
      .Put(Torch(), at(12, -5));
  PutCover(place, "TentCamp",
           {{at(9.5f, -8), 130},
            {at(2.5f, 1.5f), 100},
            {at(-5, 17), 0},
            {at(-11, -0.5f), 270},
            {at(13, 4), 90}});
}

void BuildRuins(Place& place) {
  const auto at = [](float x, float z) { return kRuins + Vec2(x, z); };
  // The marker stands away from the centre because the shrine's terrace covers that point: the
  // shrine is 5 m from it and reaches at least 5.5 m in every direction.
  place.Mark("Ruins", at(-6, -6)).Put(Shrine(), at(4, 3), 230).Put(Campfire(), at(-8, 2));
  int seed = 0;
  for (const Spot& wall : {Spot{at(-12, -2), 80},
                           {at(-2, -11), 170},
                           {at(8, -10), 140},
                           {at(-9, 9), 130},
                           {at(-18, -16), 20}}) {
    // The index serves as both the wall's seed and its marker number, following the same
    // `<prefix>Cover<n>` pattern as `PutCover`, which is not used here because the cover is
    // masonry.
    place.Put(BrokenWall(6.0f, seed).Mark("RuinsCover" + std::to_string(seed), kZero), wall.point,
              wall.yaw);
    ++seed;
  }
  place.Put(Pillar(4.2f, true), at(-11.5f, -6.5f), 50).Put(Pillar(4.2f, true), at(-7.5f, -11), 50);
  place.Put(Pillar(2.2f, false), at(-17, -11), 40).Put(Pillar(1.4f, false), at(-12, -16), 60);
  place.Put(Piece().Solid(Box({4.0f, 0.9f, 0.9f}).Turn(20, 0, 6).Move(kUp * 0.3f), kMasonry),
            at(-2, 13), 30);
}

void BuildPosts(Place& place) {
  const auto lookout = [](const std::string& name) {
    // The sandbags form a shallow arc on the +z side, the way the post faces, with the net behind
    // them.
    Piece post = Piece().Put(Sandbags(2.4f, 0.6f), {0, 0, 1.9f}).Mark(name, kZero);
    post.Put(Sandbags(1.8f, 0.8f), {1.9f, 0, 1.2f}, 55.0f)
        .Put(Sandbags(1.8f, 0.8f), {-1.9f, 0, 1.2f}, -55.0f);
    return post
        .Put(Case({0.9f, 0.42f, 0.5f}, paint::kOlive, Sign::Bullets), {2.5f, 0, -0.4f}, 80.0f)
        .Put(CamouflageNet({6.0f, 4.5f}), {0, 0, -1.6f});
  };
  // The yaws aim each post at its target: the village lies at about 47 degrees from the first and
  // the stockade at about 84 from the second.
  place.Put(lookout("PostA"), kPostA, 50).Put(lookout("PostB"), kPostB, 85);
  // The claims reach well past the levelled platforms of 4 m, to keep plants from growing up right
  // in front of the sandbags.
  place.Claim(Circle(kPostA, 7.0f)).Claim(Circle(kPostB, 7.0f));
  // It hides the road from the west, so the mission that guards that road takes it away.
  place.PutApart("PolyTree", JungleTree(7), place.At({-28, -12}));
  place.Put(Torch(), {-40.5f, -2}).Put(Torch(), {-18, -41}).Put(Torch(), {-4, -62});
}

void BuildRoadside(Place& place) {
  // The gates stand where the road crosses the north and south edges of `kBounds`, each turned to
  // face into the valley along the road.
  place.Put(RoadGate(), {26.2f, 96.5f}, 192).Put(RoadGate(), {-6.4f, -94.5f}, 10);
  place.Put(Watchtower("NorthGateTower"), {17.5f, 90}, 150).Put(Nest(), {30, 86}, 200);
  place.Put(Watchtower("SouthGateTower"), {3, -86}, 20).Put(Nest(), {-12, -83}, 30);
  place.Put(Watchtower("EastTower"), {66, -16}, 290)
      .Put(Shelter({4.0f, 3.5f}, kRustyRoof), {-61, 27}, 90);
  place.Lay(Wreck(Vehicle::Truck), {-2, 70.5f}, 50)
      .Lay(Wreck(Vehicle::Jeep), {-33, -1}, 120)
      .Lay(Wreck(Vehicle::Pickup), {54, -60}, 20);
  place.Lay(Log(7.0f), {-19, 66}, 10)
      .Lay(Log(6.0f), {44, 14}, 30)
      .Lay(Log(6.0f), {16, -56}, 160)
      .Lay(Log(6.0f), {-14, -18}, 140);
  place.Put(Signpost(Sign::Warning), {-25, 9}, 270)
      .Put(Signpost(Sign::Arrow), {20, -71}, 0)
      .Put(Signpost(Sign::Warning), {17, 69}, 20);
  for (const Spot& lamp : {Spot{{13, 78.5f}, 125},
                           {{-12, 55.5f}, 340},
                           {{-46, 56}, 140},
                           {{-47, 22}, 250},
                           {{-32, 10}, 195},
                           {{46, 6.5f}, 210},
                           {{66.5f, -31}, 270},
                           {{50, -50.5f}, 130},
                           {{14, -62.5f}, 160}}) {
    place.Put(LampPost(), lamp.point, lamp.yaw);
  }
  // The entries follow the road from north to south. Their markers are named "RoadCover0" onwards
  // and so do not clash with the "Road0" series of `MarkRoad`.
  PutCover(place, "Road",
           {{{6, 73.5f}, 60},
            {{-20, 53}, 80},
            {{-57, 46}, 40},
            {{-53, 12}, 340},
            {{42, -2}, 290},
            {{64, -6}, 320},
            {{67, -44}, 10},
            {{40, -69}, 70},
            {{8, -78}, 50}});
}

}  // namespace bake::jungle
