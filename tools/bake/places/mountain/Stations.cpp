// What people have built along the mountain path.
#include "bake/places/highlands/Works.h"
#include "bake/places/mountain/Mountain.h"
#include "bake/places/scenery/Camp.h"
#include "bake/places/scenery/Nature.h"

namespace bake::mountain {
namespace {

using namespace finish;

constexpr Color kRustyRoof = Color::Hex(0xC08464);
constexpr Color kSlate = Color::Hex(0x8CA0AC);
constexpr Color kArmyGreen = Color::Hex(0x8C9868);

Piece StoneWall(float length, float height) {
  // The extra 0.6 m goes into the ground, so that a slope shows no gap: a wall of 1.05 m is a slab
  // from -0.6 to 1.05.
  return Piece().Solid(Bottomless(Slab({length, height + 0.6f, 0.6f})).Move(kDown * 0.6f),
                       kMasonry.Tiled(2.2f));
}

/// A herdsman's stone house, shut.
Piece Bothy() {
  Piece house;
  // The side view is drawn once, from 1 m below ground to the gable's tip, and pulled out to 5.6
  // m. The chimney is part of the same solid.
  house.Solid(Bottomless(ExtrudeSide({{-2, -1}, {2, -1}, {2, 2.3f}, {0, 3.6f}, {-2, 2.3f}}, 5.6f))
                  .Add(Bottomless(Slab({0.8f, 4.6f, 0.9f})).Move(kRight * 2.5f)),
              kMasonry.Tiled(2.4f));
  // Overhangs the walls by 0.35 m at the ends and 0.45 m at the sides, with its ridge just above
  // the gable's 3.6 m.
  house.Add(PitchedRoof({6.3f, 4.9f}, 2.15f, 3.75f, 0.12f).Tint(kRustyRoof), kCorrugated);
  // The door and the window stand 0.03 m off the wall at z = 2, so that the surfaces don't fight.
  house.Add(Panel({1.0f, 1.9f}, {-1.0f, 0.95f, 2.03f}), kPlanks);
  return house.Add(Panel({0.9f, 0.7f}, {1.2f, 1.4f, 2.03f}).Tint(paint::kSoot), kSteel);
}

/// Three girders crossed, to stop a lorry.
Piece Hedgehog() {
  // One slanting girder, repeated round the upright axis.
  const Mesh girders = Beam({0.8f, -0.1f, 0.1f}, {-0.7f, 1.2f, 0.1f}, 0.14f, 0.14f).Radial(3);
  return Piece().Add(girders, kRust).Fence(Slab({1.0f, 1.2f, 1.0f}));
}

/// A raised pole across a road that runs along z.
Piece Boom() {
  Piece boom = Piece().Solid(Slab({0.5f, 1.1f, 0.5f}).Move(kRight * -3.2f), kConcrete);
  const Vec3 hinge{-3.2f, 1.0f, 0.3f}, step{0.42f, 0.72f, 0.0f};
  // Band -1 lies behind the hinge as the pole's short tail. Its remainder is -1, which still
  // counts as odd, so it is red like bands 1, 3 and 5. The tip ends about 5.3 m up.
  for (int band = -1; band < 6; ++band) {
    const Vec3 from = hinge + step * static_cast<float>(band);
    boom.Add(
        Tube({from, from + step}, {0.09f}, 5, false).Tint(band % 2 ? paint::kRed : colors::kWhite),
        kSteel);
  }
  return boom;
}

/// The tunnel's masonry mouth, with the gallery fading into the dark behind a grille.
Piece Portal() {
  Piece portal;
  // One outline goes up and over the inside of the arch and comes back round the outside, so the
  // opening needs no cutting. It is 6 m wide and 5.4 m high, and the legs go 1 m into the ground.
  portal.Solid(Extrude({{-7, -1},
                        {-3, -1},
                        {-3, 3.2f},
                        {-2.2f, 4.6f},
                        {0, 5.4f},
                        {2.2f, 4.6f},
                        {3, 3.2f},
                        {3, -1},
                        {7, -1},
                        {6, 6.6f},
                        {0, 7.8f},
                        {-6, 6.6f}},
                       7.0f),
               kMasonry);
  portal.Add(Bottomless(Slab({1.3f, 7.2f, 0.7f})).Move({4.2f, 0, 3.7f}).MirrorX(), kMasonry);
  portal.Add(Slab({10.4f, 0.5f, 1.1f}).Move({0, 6.4f, 3.7f}).Tint(kStone), kConcrete);
  // The pillars' faces lie at z = 4.05, so the signs sit 0.03 m in front of them.
  portal.Add(Decal(Sign::Hazard, {0.9f, 0.9f}, {4.2f, 2.0f, 4.08f}).MirrorX(), kSigns);
  // A nearly black slab that closes the gallery behind the last timbers.
  portal.Solid(Slab({6.2f, 5.6f, 0.2f}).Move({0, 0, -1.6f}).Tint(Color::Hex(0x08080A)), kRock);
  // The shades fall from 0.9 through 0.58 to 0.26 while the sets stand at 2.6, 0.8 and -1.0. A
  // fourth would get a negative shade and stand behind the dark slab at -1.6.
  for (int set = 0; set < 3; ++set) {
    const float shade = 0.9f - 0.32f * set;
    portal.Put(Timbering(5.2f, 3.9f).Tint({shade, shade, shade}), {0, 0, 2.6f - 1.8f * set});
  }
  return portal.Put(Boulder({11, 9, 8}, 3, kStone, kLichen), {0, 7.5f, -3.0f});
}

/// A timber winding tower with its wheel.
Piece Headframe() {
  constexpr float kHeight = 11.0f;
  Piece frame;
  // One leaning leg, copied to the four corners. The braces below must follow its slope.
  frame.Solid(Beam({2.2f, -0.5f, 2.2f}, {1.0f, kHeight, 1.0f}, 0.36f, 0.36f).Radial(4), kPlanks);
  Mesh braces;
  for (int stage = 0; stage < 3; ++stage) {
    // Each stage is 2.8 m higher and 0.3 m narrower, which keeps the braces on the legs: at 5.4 m
    // the leg is about 1.58 out and the brace 1.6. The last diagonal ends at 11 m, the top.
    const float y = 2.6f + stage * 2.8f, low = 1.9f - 0.3f * stage, high = low - 0.3f;
    braces.Add(Beam({-low, y, low}, {low, y, low}, 0.2f, 0.2f))
        .Add(Beam({-low, y, low}, {high, y + 2.8f, high}, 0.14f, 0.14f));
  }
  // The platform is added after the braces are copied round, so that there is only one of it.
  frame.Add(braces.Radial(4).Add(Slab({3, 0.2f, 3}).Move(kUp * kHeight)).Tint(paint::kDarkWood),
            kPlanks);
  Mesh wheel = Lathe({{1.3f, -0.1f}, {1.55f, 0}, {1.3f, 0.1f}, {1.3f, -0.1f}}, 12);
  // Three bars through the hub give six spokes. The wheel is made lying flat, then stood up and
  // lifted, so the turn has to come before the move.
  wheel.Add(Box({2.7f, 0.08f, 0.1f}).Radial(3)).Turn(90, 0, 0).Move(kUp * (kHeight + 1.5f));
  // The rope drops from the wheel's rim to the ground, and is added once the wheel is in place so
  // that it isn't turned with it.
  return frame.Add(wheel.Add(Tube({{1.4f, kHeight + 1.5f, 0}, {1.4f, 0, 0}}, {0.03f}, 3, false)),
                   kRust);
}

Piece SpoilHeap(int seed) {
  return Piece().Solid(Lathe({{3.4f, -0.3f}, {1.6f, 1.5f}, {0, 2.6f}}, 7)
                           .Roughen(0.3f, 1.5f, seed)
                           .Tint(Color::Hex(0x8C8078)),
                       kRock.Tiled(1.6f));
}

}  // namespace

void BuildRoadBlock(Place& place) {
  place.Run({{-104.5f, -86.5f}, {-95.5f, -100.5f}}, 3.4f, WireFence);
  place.Put(Gateway(6.0f), {-99.7f, -93.6f}, 57).Lay(Parked(Vehicle::Jeep), {-94, -84}, 62);
  place.Put(Signpost(Sign::Arrow), {-84, -87}, 235).Put(Boom(), {-73, -74.8f}, 48);
  place.Put(Shed({4.2f, 2.7f, 3.2f}, kSlate), {-66, -80}, 318);
  place.Put(Watchtower("RoadBlockTower"), {-73.5f, -66}, 200);
  place.Put(Barricade(), {-69, -76.5f}, 45).Put(DrumStack(1), {-62.5f, -77.5f}, 30);
  // The turn comes from the place, so each one stands differently without a list of angles: x =
  // -82 gives -2542 degrees, the same as 338.
  for (const Vec2& point : Path{{-82, -79}, {-77, -83}, {-74.5f, -85.5f}, {-57, -63}})
    place.Lay(Hedgehog(), point, point.x * 31.0f);
}

void BuildMeadow(Place& place) {
  // Set out from kShelf, the point ShapeLand levels the ground around, so house, fire and seat
  // move with it.
  place.Put(Bothy(), kShelf + Vec2(-3, 3), 100).Put(Campfire(), kShelf + Vec2(0, -3));
  place.Put(Log(2.6f), kShelf + Vec2(-2.5f, -4), 70, 0.6f);
  place.Lay(Wreck(Vehicle::Truck), kMeadow + Vec2(7.5f, -11), 335)
      .Lay(Wreck(Vehicle::Jeep), kMeadow + Vec2(2.5f, 13), 80);
  // The signs stand towards both ends of the meadow, near craters such as {-66, -62} and {-39,
  // -12}.
  place.Put(Signpost(Sign::Warning), {-65, -57}, 200)
      .Put(Signpost(Sign::Warning), {-56.5f, -58}, 210)
      .Put(Signpost(Sign::Warning), {-46, -12.5f}, 70);
  place.Run({{-68, -24}, {-64, -19}}, 3.0f, RailFence).Lay(Log(6.0f), {-44, -44}, 70);
}

void BuildCamp(Place& place) {
  // Offsets from kCamp keep the camp on the ground ShapeLand has levelled for it. The barricade at
  // the end is placed on the map itself and would not move along.
  const auto at = [](float x, float z) { return kCamp + Vec2(x, z); };
  place.Put(Tent({4.2f, 5.5f}, kCanvas, kArmyGreen), at(-9, -10), 25)
      .Put(Tent({4.2f, 5.5f}, kCamouflage), at(-1, -12), 0)
      .Put(Tent({4.2f, 5.0f}, kCanvas, kArmyGreen), at(15, -4), 300);
  // The table and the radio stand under the net, so the three have to be moved together.
  place.Put(CamouflageNet({7.0f, 5.5f}), at(8, -9), 335)
      .Put(MapTable(), at(7, -9), 335)
      .Put(RadioSet(), at(10, -9), 320);
  place.Put(RadioMast(), at(12, -10)).Put(Generator(), at(4, -13.5f), 10);
  place.Put(Campfire(), at(-2, -4)).Put(Log(2.6f), at(-3.5f, -6), 30, 0.6f);
  place.Put(Watchtower("CampTower"), at(-12, 11.5f), 250);
  place.Put(Parked(Vehicle::Truck), at(6, 16), 55).Put(FuelTank(), at(20.5f, 3), 30);
  place.Put(Barricade(), {-12, -24.5f}, 110);
}

void BuildCrossing(Place& place) {
  constexpr float kHalfSpan = 9.5f, kHalfWidth = 2.5f;
  // From deck to water is 7.8 m. The bridge gets 1 m more, which is past the stream's bed, 8.6 m
  // below the deck.
  const float depth = kBridgeLevel - kStreamLevel;
  place.PutAt(Bridge(kHalfSpan * 2.0f, kHalfWidth * 2.0f, depth + 1.0f),
              AtHeight(kBridge, kBridgeLevel), kBridgeYaw);
  for (const float bank : {-1.0f, 1.0f}) {
    for (const float side : {-1.0f, 1.0f}) {
      // At each corner of the bridge a line leaves the deck's edge and follows the ravine's lip
      // for 11 m. The rails and the Fence share it.
      const Path lip = {ByBridge(bank * kHalfSpan, side * kHalfWidth),
                        ByBridge(bank * kHalfSpan, side * 13.5f)};
      place.Run(lip, 3.0f, RailFence).Fence(lip);
      // Lowered by 1.6 m, so 2 m of the post show and the rest reaches down the bank.
      place.Put(Piece().Solid(Slab({0.9f, 3.6f, 0.9f}, 0.08f).Move(kDown * 1.6f), kMasonry),
                ByBridge(bank * kHalfSpan, side * (kHalfWidth + 0.4f)), kBridgeYaw);
    }
  }
  // A flat sheet far wider than the stream. It shows only where the land dips below its level,
  // which here is the ravine.
  place.Water(kBridge + Vec2(6, -3), {66, 62}, kStreamLevel, Color::Hex(0x4C8490));
  // The extra 90 degrees turn the fall to face down the stream towards the bridge.
  place.PutAt(Waterfall(19.0f), AtHeight(ByBridge(0, 28.5f), kStreamLevel), kBridgeYaw + 90.0f);
  // Boulders on alternate sides of the stream, from 22 m left of the bridge to 29 m right of it.
  for (int i = 0; i < 7; ++i) {
    place.Put(Boulder({2.6f, 2.8f, 2.2f}, i, kStone, kStone),
              ByBridge(i % 2 ? 2.2f : -2.0f, 22.0f - 8.5f * i));
  }
  place.Put(Watchtower("BridgeTower"), {60.5f, 14.5f}, 235);
  place.Put(Shelter({4.0f, 3.2f}, kRustyRoof), {62.5f, 23}, 270).Put(DrumStack(2), {63.5f, 23.5f});
  place.Put(Signpost(Sign::Warning), ByBridge(-12, -4), 225);
}

void BuildYard(Place& place) {
  // Set at the yard's level and not on the ground beneath, so that the rails, which start inside
  // the mouth, can run in.
  place.PutAt(Portal(), {97, kYardLevel, 89}, 240);
  place.Run({{98, 89.6f}, {91, 85.5f}, {87, 80}, {85, 72}, {80, 65.5f}}, 4.0f, Rails);
  // Both carts stand on the line of the rails above: at z = 75.2 the stretch from {87, 80} to {85,
  // 72} passes x = 85.8. Move them whenever the rails move.
  place.Put(MineCart(), {85.8f, 75.2f}, 104).Put(MineCart(), {81.6f, 67.6f}, 128);
  place.Put(Headframe(), {93, 71}, 20).Put(SpoilHeap(0), {77, 62}).Put(SpoilHeap(1), {86, 63});
  place.Put(Shed({8.0f, 3.4f, 5.0f}, kRustyRoof), {81, 93}, 178);
  place.Put(Shed({5.0f, 2.8f, 3.6f}, kSlate), kTerrace + Vec2(-3, 3), 140);
  place.Put(Watchtower("YardTower"), {89.5f, 92}, 225).Put(Generator(), {98.5f, 80}, 250);
  place.Put(Floodlight(), {96, 82}, 250).Put(Parked(Vehicle::Pickup), {78.5f, 87.5f}, 20);
  place.Put(Pallet(), {96, 76}, 20).Put(DrumStack(3), {97.5f, 74}, 60).Lay(Log(6.0f), {48, 70}, 80);
}

void PutCover(Place& place) {
  struct Spot {
    Vec2 point;
    float yaw;
  };
  int n = 0;
  // The order decides both the number in the marker's name and the kind of cover. An entry put in
  // the middle changes all those after it. These 30 give Cover0 to Cover29.
  for (const auto& [point, yaw] :
       {Spot{{-85, -89}, 55}, {{-77.5f, -72.5f}, 50}, {{-64, -71}, 40},    {{-67.5f, -61}, 25},
        {{-54, -51.5f}, 10},  {{-69, -41}, 140},      {{-62, -33}, 5},     {{-68.5f, -30}, 60},
        {{-44, -24}, 40},     {{-51, -14}, 55},       {{-35, -10.5f}, 85}, {{-20, -21.5f}, 110},
        {{-14, -15.5f}, 105}, {{-2, -29}, 100},       {{5, -17.5f}, 90},   {{12, -27}, 80},
        {{23, -19}, 50},      {{24, -5.5f}, 45},      {{34.5f, -9}, 45},   {{46, 17}, 45},
        {{54, 11}, 45},       {{60.5f, 28}, 0},       {{50, 53}, 0},       {{58, 53}, 10},
        {{55.5f, 66}, 35},    {{71, 67.5f}, 55},      {{65.5f, 81}, 170},  {{79, 72.5f}, 60},
        {{84, 87}, 60},       {{91, 79}, 60}}) {
    // Walls, sandbags and crates take turns, and n / 3 gives each crate stack its own seed: spot 2
    // gets 0 and spot 5 gets 1.
    Piece piece = n % 3 == 0   ? StoneWall(3.2f, 1.05f)
                  : n % 3 == 1 ? Sandbags(3.0f)
                               : CrateStack(n / 3);
    // `n` goes up only here, after the kind has been chosen from it.
    place.Put(piece.Mark("Cover" + std::to_string(n++), kZero), point, yaw);
  }
}

}  // namespace bake::mountain
