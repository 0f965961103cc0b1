/*
 * Lays out a walled town in the desert and bakes it twice, by day and by night. Heights start from
 * one function of the point; ShapeLand then levels, grades and paints the land and returns the
 * ways to keep free. Layout hands the land to a Place, claims those ways, and lets the builders,
 * the crags along the fence and the plants fill it in that order. The same outlines of town and
 * apron steer heights, limit, fence and planting.
 */
#include "bake/places/compound/Compound.h"

#include "bake/places/scenery/Nature.h"

namespace bake::compound {
namespace {

constexpr Ground kSand{"Sand", Color::Hex(0xCCAA74), Color::Hex(0xBC9460)};
constexpr Ground kYards{"Soil", Color::Hex(0xB8986C), Color::Hex(0xA88458)};
constexpr Ground kTrack{"Gravel", Color::Hex(0x9C8668), Color::Hex(0xA88E68)};
constexpr Ground kPaving{"Slabs", Color::Hex(0xB4A488), Color::Hex(0xA48C6C), "Stone"};
constexpr Ground kGreen{"Grass", Color::Hex(0x788444), Color::Hex(0x9C9450)};
constexpr Ground kCliff{"Rock", Color::Hex(0xB07450), Color::Hex(0x986044), "Stone"};
constexpr Color kSandstone = Color::Hex(0xD09468);
constexpr Color kBleached = Color::Hex(0xECC490);
// Lies between the bank at -0.5 and the bed at -1.5 that ShapeLand makes, so the water is 0.6 m
// deep in the middle.
constexpr float kOasisLevel = -0.9f;

const std::vector<Vec3> kSouthRoad = {{26, 4.0f, -126}, {16, 2.6f, -100}, {11, 1.4f, -84},
                                      {2, -0.4f, -66},  {0, 0, -50},      {0, 0, -35}};
const std::vector<Vec3> kEastRoad = {{120, 3.0f, -32}, {88, 1.8f, -26}, {68, 0.7f, -21},
                                     {52, 0, -20},     {34, 0, -20},    {14, 0, -20}};
const std::vector<Path> kLanes = {{{-12, -26}, {-22, -26}, {-27, -20}, {-26, -10}},
                                  {{-26, 6}, {-18, 8}, {-11, 11}, {-9, 22}, {2, 24}, {12, 23}},
                                  {{-42, 42}, {-34, 35}, {-27, 29}, {-24, 20}, {-25, 8}},
                                  {{22, -18}, {22, -6}}};

/// The land outside the gates on which one can walk, from the south wall round to the east wall.
const Path kApron = {{kWest, kSouth}, {-44, -70}, {-28, -88}, {0, -96}, {28, -92}, {46, -72},
                     {66, -54},       {78, -34},  {78, -12},  {64, 0},  {kEast, 2}};

Area Town() {
  return Rectangle({0.0f, (kNorth + kSouth) * 0.5f}, {kEast - kWest, kNorth - kSouth});
}

Area Playground() {
  static const Area area = Union({Town(), Polygon(kApron)});
  return area;
}

float LieOfTheLand(Vec2 point) {
  static const Area town = Town(), playground = Playground();
  // The step is one cell wide where the retaining wall hides it, and a slope further out.
  const float width = 1.0f + std::max(0.0f, std::abs(point.x) - kEast - 2.0f) * 1.5f;
  // Rises from 0 to kTerrace over twice `width`: 2 m beside the town, but 14 m where x is 6 m past
  // kEast.
  const float terrace = kTerrace * Ramp(kTerraceLine - width, kTerraceLine + width, point.y);
  const float dunes = Ramp(3.0f, 16.0f, town(point)) * (0.6f + 1.9f * Fractal(point / 24.0f, 2, 4));
  const float out = playground(point) + 5.0f * Noise(point / 19.0f, 2);
  // Two steps of rock: 5 m up by 14 m out, then about 10 m more by 22 m, with noise bending their
  // line.
  const float mesas = 5.0f * Ramp(3.0f, 14.0f, out) +
                      Ramp(15.0f, 22.0f, out) * (10.0f + 7.0f * Noise(point / 45.0f, 6));
  // Fades the mesas by the plain distance, without noise, so that none rises in play or within 2 m
  // of it.
  return terrace + dunes + mesas * Ramp(2.0f, 7.0f, playground(point));
}

Area Gardens() {
  return Union({Ragged(Circle(kOasis, 13.0f), 2.5f), Ragged(Circle({-39, 37}, 6.0f), 1.5f)});
}

/// Returns the ways that must stay free of plants and stones.
std::vector<Area> ShapeLand(Terrain& land) {
  land.Limit(Playground(), 32.0f);
  // The second call digs the bed into the shelf that the first has levelled; the reverse order
  // would fill it again.
  land.Flatten(Circle(kOasis, 11.0f), -0.5f, 8.0f)
      .Flatten(Ragged(Circle(kOasis, 5.0f), 1.5f), -1.5f, 4.0f);
  land.Paint(Town(), kYards, 2.0f).Paint(Gardens(), kGreen, 2.0f);
  land.Paint(Circle(kOasis, 8.0f), kYards, 1.5f);
  std::vector<Area> ways = {Circle(kOasis, 8.0f), Strip(land.Road(kSouthRoad, 5.0f, kTrack), 6.0f),
                            Strip(land.Road(kEastRoad, 4.6f, kTrack), 5.5f)};
  const Area town = Town();
  // Comes after the roads, whose banks add slopes of their own, and before lanes and paving, which
  // would otherwise be painted over where they are steep.
  land.PaintSlopes(33.0f, kCliff);
  for (const Path& lane : kLanes) {
    ways.push_back(Strip(Curved(lane), 3.2f));
    land.Paint(ways.back(), kTrack, 1.0f);
  }
  for (const Area& square : {Rectangle(kMarket, {26, 22}), Rectangle({23, 20}, {22, 32})}) {
    // The feather is below kCrisp, so the mesh follows these outlines. The second square spans 12
    // to 34 by 4 to 36, all even numbers, and so lies on corners of the 2 m cells.
    land.Paint(square, kPaving, 0.1f);
    ways.push_back(square);
  }
  const auto drifts = [&](Vec2 point) {
    // The larger value gives the overlap of both: sand drifts lie inside the town, where the noise
    // exceeds 0.22.
    return std::max(town(point), (0.22f - Noise(point / 6.0f, 3)) * 4.0f);
  };
  land.Stain(drifts, Color::Hex(0xD4B47C, 0.55f), 0.8f);
  for (const Vec2& spot : Path{{-33, -28}, {-28, -36}, {9, -57}, {58, -27}, {-22, 19}}) {
    land.Stain(Ragged(Circle(spot, 1.5f), 0.7f), Color::Hex(0x38322C, 0.55f), 0.9f);
  }
  return ways;
}

/// Crags show where the unseen fence runs outside the walls.
void Enclose(Place& place) {
  // The two fences meet at (kEast, 2) and at the south-west corner and so close one loop; an end
  // moved here must move in kApron too.
  place.Fence(kApron).Fence({{kEast, 2}, {kEast, kNorth}, {kWest, kNorth}, {kWest, kSouth}}, 12.0f);
  const Area roads = Union({Strip(OnMap(kSouthRoad), 13.0f), Strip(OnMap(kEastRoad), 13.0f)});
  for (std::size_t i = 1; i < kApron.size(); ++i) {
    const Vec2 along = kApron[i] - kApron[i - 1];
    // Points to the right of the path, which is outside because kApron runs from the west by the
    // south to the east. In reverse order, the crags would stand in play.
    const Vec2 outward = Normalized(Vec2(along.y, -along.x));
    // A piece shorter than 6.5 m gets no crag, and then the division by `count` is not reached.
    const int count = static_cast<int>(Length(along) / 6.5f);
    for (int n = 0; n < count; ++n) {
      // Comes from the place along the path, so a crag left out at a road does not change the
      // others. Seeds stay distinct for up to ten crags in a piece.
      const int seed = static_cast<int>(i) * 10 + n;
      const Vec2 point = kApron[i - 1] + along * ((n + 0.6f) / count) + outward * 2.0f;
      if (roads(point) < 0.0f) continue;
      const Vec3 size{5.5f, 4.5f + 5.0f * Hash(seed, 1), 8.0f + 2.0f * Hash(seed, 2)};
      place.Put(Boulder(size, seed, kSandstone, kBleached), point, Yaw(AtHeight(along, 0.0f)));
    }
  }
}

void Plant(Place& place) {
  const Area gardens = Gardens(), town = Town();
  const auto watered = [&](Vec2 point) { return gardens(point) < 0.0f ? 1.0f : 0.0f; };
  const auto inPlay = [&](Vec2 point) {
    return place.terrain().Beyond(point) < 2.0f ? 1.0f : 0.0f;
  };
  const auto desert = [&](Vec2 point) { return town(point) > 4.0f ? 1.0f : 0.0f; };
  const auto rock = [](int seed) {
    return Boulder({3.0f, 2.0f, 2.4f}, seed, kSandstone, kBleached);
  };
  const auto stone = [](int seed) {
    return Boulder({0.6f, 0.4f, 0.5f}, seed, kSandstone, kBleached);
  };
  constexpr Color kParched{1.7f, 1.2f, 0.9f};

  // Palms go before the tufts, and rocks before the stones, so that the small things come when the
  // large ones have made their claims.
  place.Scatter({.pieces = Several(4, Palm), .spacing = 4.6f, .claim = 0.5f, .density = watered});
  place.Scatter({.pieces = {Tuft(), Tuft(), Fern(1)},
                 .spacing = 1.8f,
                 .clearance = 0.1f,
                 .density = watered});
  place.Scatter({.pieces = Several(4, rock),
                 .spacing = 17.0f,
                 .clearance = 3.5f,
                 .claim = 1.5f,
                 .scale = {0.7f, 1.5f},
                 .variety = 0.04f,
                 .density = desert});
  place.Scatter({.pieces = Several(4, stone),
                 .spacing = 6.0f,
                 .clearance = 0.3f,
                 .scale = {0.5f, 1.4f},
                 .variety = 0.04f,
                 .density = [&](Vec2 p) { return inPlay(p) * Lerp(0.3f, 0.8f, desert(p)); }});
  place.Scatter({.pieces = {Tuft().Tint(kParched)},
                 .spacing = 2.4f,
                 .clearance = 0.2f,
                 .scale = {0.6f, 1.4f},
                 .density = [&](Vec2 p) { return inPlay(p) * (0.25f + Noise(p / 5.0f, 3)); }});
}

Place Layout() {
  Terrain land(256.0f, LieOfTheLand, kSand);
  const std::vector<Area> ways = ShapeLand(land);
  Place place(std::move(land));
  // The town is small enough to be seen whole from most places, so its small things go early.
  place.detailDistance = 26.0f;
  for (const Area& way : ways) place.Claim(way);
  place.Water(kOasis, Vec2(20.0f), kOasisLevel, Color::Hex(0x3C8480));
  BuildWalls(place);
  BuildMarket(place);
  BuildDepot(place);
  BuildEastStreet(place);
  BuildPrison(place);
  BuildCitadel(place);
  BuildApproaches(place);
  PutCover(place);
  Enclose(place);
  // Comes last, so that the claims made by then are there before anything is scattered.
  Plant(place);
  return place;
}

// Each recipe calls Layout for itself, so both bakes start from a fresh Place and differ in name
// and air.
const Recipe kDay("Places/CompoundDay", [] { Layout().Bake("Places/CompoundDay", air::kDesert); });
const Recipe kNight("Places/CompoundNight",
                    [] { Layout().Bake("Places/CompoundNight", air::kNight); });

}  // namespace
}  // namespace bake::compound
