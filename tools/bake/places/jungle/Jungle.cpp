/*
 * Shapes a 256 m square of jungle, furnishes it and bakes it twice, by day and by night. `Layout`
 * sets the order: `ShapeLand` edits the terrain and returns the areas to keep bare, these become
 * claims on the `Place`, then the markers, settlements and boundary follow, and `Plant` fills what
 * is left. Areas act as distance functions that are negative inside, and the planting densities
 * derive from them. Several steps share the coordinate tables, so moving one point can shift
 * terrain, paint and markers together.
 */
#include "bake/places/jungle/Jungle.h"

#include "bake/places/scenery/Nature.h"

namespace bake::jungle {
namespace {

constexpr Ground kUndergrowth{"Grass", Color::Hex(0x506E38), Color::Hex(0x6C7040)};
constexpr Ground kMeadow{"Grass", Color::Hex(0x5C7E3C), Color::Hex(0x868C48)};
constexpr Ground kDirt{"Soil", Color::Hex(0xAC8C62), Color::Hex(0x987650)};
constexpr Ground kTrodden{"Soil", Color::Hex(0x9E8860), Color::Hex(0x867C50)};
constexpr Ground kMud{"Soil", Color::Hex(0x6C5E3C), Color::Hex(0x7E7044)};
constexpr Ground kCrag{"Rock", Color::Hex(0x87826C), Color::Hex(0x667444), "Stone"};

// Points hold x, height and z. Both ends lie outside `kBounds`, so the road carries on beyond the
// gates, and `MarkRoad` trims those stretches off.
const std::vector<Vec3> kRoad = {
    {32, 6.5f, 122}, {28, 5.5f, 104}, {24, 4.5f, 88},   {12, 3.0f, 70},  {-12, 3.6f, 60},
    {-40, 4.4f, 55}, {-54, 3.2f, 34}, {-46, 1.6f, 12},  {-22, 0.6f, 4},  {6, 1.0f, 6},
    {34, 1.0f, 6},   {56, 2.4f, -8},  {62, 1.4f, -36},  {46, 0.2f, -60}, {18, 1.2f, -66},
    {-2, 2.6f, -78}, {-7, 3.6f, -98}, {-12, 4.5f, -122}};

// The loop repeats its first point at the end, because `Enclose` walks from each point to the
// next. It must run clockwise on a map with north up: the first edge heads east, which makes north
// its outward side.
const Path kBounds = {{14, 96},   {38, 96},   {50, 76},   {74, 62},  {80, 36},  {72, 8},
                      {78, -24},  {72, -54},  {54, -76},  {24, -82}, {8, -94},  {-18, -94},
                      {-24, -64}, {-46, -46}, {-54, -14}, {-68, 12}, {-70, 42}, {-52, 68},
                      {-16, 76},  {4, 82},    {14, 96}};

// The heights 8.5 and 7.5 beside the two posts match the levels to which `ShapeLand` flattens
// them, so change them together.
const std::vector<Vec3> kRidgeTrail = {{-40, 1.2f, 8},   {-43, 3.6f, -8},  {-39, 7.0f, -24},
                                       {-33, 8.5f, -29}, {-18, 6.8f, -38}, {-5, 7.5f, -41},
                                       {-9, 5.6f, -54},  {-2, 2.5f, -72}};

const std::vector<Path> kFootpaths = {{{14, 0}, {18, -12}, {26, -18}, {34, -22}},
                                      {{34, -50}, {33, -56}, {30, -63}},
                                      {{-2, 16}, {-12, 26}, {-26, 35}, {-30, 46}, {-28, 57}},
                                      {{-30, 35}, {-42, 32}, {-53, 30}},
                                      {{20, 16}, {34, 24}, {42, 36}, {50, 44}},
                                      {{52, 50}, {44, 64}, {32, 72}, {20, 80}},
                                      {{8, 20}, {7, 38}, {6, 52}, {4, 64}},
                                      {{49, -36}, {55, -36}, {61, -35}}};

float LieOfTheLand(Vec2 point) {
  static const Area valley = Polygon(kBounds);
  // The rim begins 5 m inside the boundary and reaches its full height 24 m outside it, which
  // leaves the middle of the valley to the gentler terms below.
  const float rim = Ramp(-5.0f, 24.0f, valley(point)) * (14.0f + 6.0f * Noise(point / 30.0f, 5));
  return 1.8f + 2.3f * Fractal(point / 34.0f, 2, 1) + rim + 5.0f * Mound(point, {-20, -36}, 30.0f) +
         4.0f * Mound(point, kRuins, 34.0f) + 3.0f * Mound(point, {-16, 68}, 24.0f);
}

// The strips from the sniper posts to the village and the stockade keep the forest out of the
// lines of sight.
Area Clearings() {
  return Union({Circle(kVillage, 20.0f), Circle(kStockade, 17.0f), Circle(kTentCamp, 12.0f),
                Circle(kRuins, 13.0f), Circle(kPond, 9.0f), Strip({kPostA, kVillage}, 26.0f),
                Strip({kPostB, kStockade}, 22.0f), Strip({kVillage, {12, -24}}, 12.0f),
                Strip({kStockade, {30, -66}}, 9.0f)});
}

/// Returns the strips that must stay free of plants.
std::vector<Area> ShapeLand(Terrain& land) {
  land.Limit(Polygon(kBounds), 26.0f);
  land.Flatten(Circle(kVillage, 22.0f), 1.0f, 12.0f).Flatten(Circle(kStockade, 18.0f), 0.4f, 10.0f);
  land.Flatten(Circle(kTentCamp, 14.0f), 3.0f, 10.0f).Flatten(Circle(kRuins, 14.0f), 5.0f, 14.0f);
  // The bank is levelled at 0.4 m before the hollow is cut to -0.6 m, which puts the bed 0.5 m
  // below `kPondLevel`. In the other order, the wider circle would fill the hollow in again.
  land.Flatten(Circle(kPond, 11.0f), 0.4f, 8.0f)
      .Flatten(Ragged(Circle(kPond, 6.0f), 1.5f), -0.6f, 5.0f);
  land.Flatten(Circle(kPostA, 4.5f), 8.5f, 13.0f).Flatten(Circle(kPostB, 4.5f), 7.5f, 13.0f);
  const Path trail = land.Grade(kRidgeTrail, 3.0f, 5.0f);
  // The trail passes within about 4 m of each post, so grading it can disturb the platforms. This
  // second, tighter pass levels them again.
  land.Flatten(Circle(kPostA, 4.0f), 8.5f, 3.0f).Flatten(Circle(kPostB, 4.0f), 7.5f, 3.0f);

  land.Paint(Clearings(), kMeadow, 5.0f).Paint(Strip(OnMap(kRoad), 14.0f), kMeadow, 3.0f);
  land.PaintSlopes(37.0f, kCrag);
  std::vector<Area> bare = {Ragged(Circle(kVillage, 14.0f), 2.5f),
                            Circle(kStockade, 13.0f),
                            Ragged(Circle(kTentCamp, 9.0f), 2.0f),
                            Circle(kPostA, 3.5f),
                            Circle(kPostB, 3.5f),
                            Strip(trail, 2.2f)};
  for (const Path& path : kFootpaths) bare.push_back(Strip(Curved(path), 2.2f));
  for (const Area& area : bare) land.Paint(area, kTrodden, 0.9f);
  const Area open = Clearings();
  const auto damp = [&](Vec2 point) {
    // Damp ground is where the result is negative: more than 4 m inside a clearing, with noise
    // above 0.3. Six metres inside with noise 0.5 gives max(-2, -0.4) = -0.4, which is damp; three
    // metres inside gives at least 1, which is dry.
    return std::max(open(point) + 4.0f, (0.3f - Noise(point / 4.5f, 7)) * 2.0f);
  };
  land.Stain(damp, Color::Hex(0x5C5838, 0.3f), 0.5f);
  // The pond and the road join the list after the loop that paints it, so that they get mud and
  // dirt instead of trodden soil.
  bare.push_back(Circle(kPond, 9.5f));
  land.Paint(bare.back(), kMud, 1.5f);
  bare.push_back(Strip(land.Road(kRoad, 5.6f, kDirt), 6.4f));
  // These spots match the campfires of the village, stockade and tent camp, so a fire that moves
  // needs its dark stain moved too.
  for (const Vec2& spot :
       Path{kVillage + Vec2(-6, 4), kStockade + Vec2(-2, 2), kTentCamp - Vec2(1.5f, 2.5f)}) {
    land.Stain(Circle(spot, 1.0f), Color::Hex(0x38322C, 0.7f), 0.7f);
  }
  return bare;
}

/// Crags along the edge of the valley show where the unseen fence runs.
void Enclose(Place& place) {
  place.Fence(kBounds);
  const Area road = Strip(OnMap(kRoad), 17.0f);
  for (std::size_t i = 1; i < kBounds.size(); ++i) {
    const Vec2 along = kBounds[i] - kBounds[i - 1];
    const Vec2 outward = Normalized(Vec2(-along.y, along.x));
    // A 24 m edge takes 3 boulders, at 4, 12 and 20 m along it; an edge under 7.5 m takes none.
    // The seeds below stay distinct as long as no edge holds more than ten.
    const int count = static_cast<int>(Length(along) / 7.5f);
    for (int n = 0; n < count; ++n) {
      const int seed = static_cast<int>(i) * 10 + n;
      const Vec2 point =
          kBounds[i - 1] + along * ((n + 0.5f) / count) + outward * (1.8f + Hash(seed));
      if (road(point) < 0.0f) continue;
      const Vec3 size{5.5f, 5.5f + 4.0f * Hash(seed, 1), 8.5f + 2.0f * Hash(seed, 2)};
      place.Put(Boulder(size, seed, kStone, kMoss), point, Yaw(AtHeight(along, 0.0f)));
    }
  }
}

void Plant(Place& place) {
  const Area open = Clearings();
  const auto inForest = [&](Vec2 point) { return Ramp(0.0f, 2.5f, open(point)); };
  const auto atEdge = [&](Vec2 point) {
    return inForest(point) * Lerp(0.9f, 0.16f, open(point) / 9.0f);
  };
  // Low growth stops 3 m past the boundary and thickets start 8 m past it. In the band between
  // them, trees alone are scattered.
  const auto inPlay = [&](Vec2 point) {
    return place.terrain().Beyond(point) < 3.0f ? 1.0f : 0.0f;
  };
  const auto rock = [](int seed) { return Boulder({2.8f, 2.0f, 2.2f}, seed, kStone, kMoss); };

  const auto onRim = [&](Vec2 point) { return place.terrain().Beyond(point) > 8.0f ? 1.0f : 0.0f; };
  const auto inWood = [&](Vec2 point) { return inForest(point) * inPlay(point); };
  // The trees go first, so that their claims are made before the smaller plants look for room. On
  // the rim they drop to 12% of their density, where the thickets take over.
  place.Scatter({.pieces = Several(6, JungleTree),
                 .spacing = 9.0f,
                 .clearance = 1.6f,
                 .claim = 1.2f,
                 .maxSlope = 55.0f,
                 .variety = 0.16f,
                 .density = [&](Vec2 p) { return inForest(p) * (1.0f - 0.88f * onRim(p)); }});
  place.Scatter({.pieces = Several(5, Thicket),
                 .spacing = 9.5f,
                 .clearance = 0.1f,
                 .scale = {0.75f, 1.2f},
                 .maxSlope = 70.0f,
                 .variety = 0.2f,
                 .density = onRim});
  place.Scatter({.pieces = Several(4, Sapling),
                 .spacing = 9.0f,
                 .clearance = 2.8f,
                 .claim = 1.0f,
                 .variety = 0.2f,
                 .density = inWood});
  place.Scatter({.pieces = Several(4, Palm),
                 .spacing = 11.0f,
                 .clearance = 1.2f,
                 .claim = 0.5f,
                 .density = [&](Vec2 p) { return atEdge(p) * inPlay(p); }});
  place.Scatter({.pieces = Several(4, rock),
                 .spacing = 26.0f,
                 .clearance = 2.4f,
                 .claim = 1.4f,
                 .variety = 0.03f,
                 .density = inWood});
  place.Scatter({.pieces = Several(3, Bush),
                 .spacing = 7.5f,
                 .clearance = 1.6f,
                 .claim = 1.0f,
                 .scale = {0.7f, 1.4f},
                 .maxSlope = 55.0f,
                 .density = [&](Vec2 p) { return inPlay(p) * Lerp(0.1f, 0.7f, inForest(p)); }});
  place.Scatter({.pieces = Several(3, BananaPlant),
                 .spacing = 7.5f,
                 .clearance = 1.2f,
                 .density = [&](Vec2 p) { return atEdge(p) * inPlay(p); }});
  place.Scatter({.pieces = Several(4, Fern),
                 .spacing = 3.9f,
                 .clearance = 0.5f,
                 .scale = {0.7f, 1.35f},
                 .density = [&](Vec2 p) {
                   // The noise is weighted by `inForest`, so ferns form patches under the trees
                   // but keep an even 0.12 in the clearings.
                   return inPlay(p) * Lerp(0.12f, 0.75f + Noise(p / 8.0f), inForest(p));
                 }});
  place.Scatter({.pieces = {Tuft(), Tuft(), Tuft(), Tuft(), Tuft(), Tuft(Leaf::Flowers)},
                 .spacing = 2.1f,
                 .clearance = 0.1f,
                 .scale = {0.7f, 1.5f},
                 .density = [&](Vec2 p) {
                   return inPlay(p) * (Lerp(0.6f, 0.25f, inForest(p)) + Noise(p / 5.0f, 3));
                 }});
}

/// "Road0" to "Road23", evenly from the north gate to the south gate, each facing the next.
void MarkRoad(Place& place) {
  constexpr int kMarkers = 24;
  Path road = OnMap(Spline(kRoad, 40));
  std::erase_if(road, [&](Vec2 point) { return place.terrain().Beyond(point) > -5.0f; });
  // Entry i is the distance along the trimmed road to sample i, so an index found here also fits
  // `road`.
  std::vector<float> travelled{0.0f};
  for (std::size_t i = 1; i < road.size(); ++i)
    travelled.push_back(travelled.back() + Distance(road[i - 1], road[i]));
  for (int n = 0; n < kMarkers; ++n) {
    const std::size_t reached =
        std::ranges::lower_bound(travelled, travelled.back() * n / (kMarkers - 1)) -
        travelled.begin();
    // The last marker's target is the whole length, so its search ends at the final sample or,
    // through rounding, past it. The cap keeps road[i + 1] valid, provided that at least two
    // samples survive the trimming.
    const std::size_t i = std::min(reached, road.size() - 2);
    place.Mark("Road" + std::to_string(n), road[i], Yaw(AtHeight(road[i + 1] - road[i], 0.0f)));
  }
}

Place Layout() {
  Terrain land(256.0f, LieOfTheLand, kUndergrowth);
  const std::vector<Area> bare = ShapeLand(land);
  Place place(std::move(land));
  place.detailDistance = 29.0f;
  // The claims must be made before `Plant` runs. From here on, the terrain belongs to `place`, as
  // `land` has been moved from.
  for (const Area& area : bare) place.Claim(area);
  place.Water(kPond, Vec2(24.0f), kPondLevel, Color::Hex(0x3C6854));
  MarkRoad(place);
  BuildVillage(place);
  BuildStockade(place);
  BuildTentCamp(place);
  BuildRuins(place);
  BuildPosts(place);
  BuildRoadside(place);
  Enclose(place);
  Plant(place);
  return place;
}

// Each recipe builds its own layout, so day and night differ just in the output path and the air.
const Recipe kDay("Places/JungleDay", [] { Layout().Bake("Places/JungleDay", air::kDay); });
const Recipe kNight("Places/JungleNight", [] { Layout().Bake("Places/JungleNight", air::kNight); });

}  // namespace
}  // namespace bake::jungle
