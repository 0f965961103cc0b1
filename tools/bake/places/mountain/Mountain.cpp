/*
 * Builds the whole mountain place, from bare land to the finished bake. Layout makes the terrain
 * from LieOfTheLand, and ShapeLand then levels, grades and paints it and hands back the area that
 * plants must leave alone. The land moves into a Place, which the rocks, the stations and the
 * cover are put on in turn. Planting follows them, so that it can respect the ground they have
 * claimed, and the walls close the work. The recipe at the end is what starts it all.
 */
#include "bake/places/mountain/Mountain.h"

#include "bake/places/scenery/Nature.h"

namespace bake::mountain {
namespace {

constexpr Ground kTurf{"Grass", Color::Hex(0x748450), Color::Hex(0xA09C60)};
constexpr Ground kScree{"Gravel", Color::Hex(0xA0988A), Color::Hex(0x8C8A74), "Stone"};
constexpr Ground kTrack{"Gravel", Color::Hex(0xBCA888), Color::Hex(0xA89678), "Stone"};
constexpr Ground kCrag{"Rock", Color::Hex(0x9C9486), Color::Hex(0x84846C), "Stone"};

// ShapeLand goes through these twice, first to dig each crater and later to blacken it.
const Path kCraters = {{-63, -46}, {-51, -40}, {-60, -26}, {-66, -62}, {-39, -12}, {50, 60}};

/// Returns what must stay free of plants.
Area ShapeLand(Terrain& land) {
  const Area gorge = Polygon(Outline());
  // Only the floor is reshaped: the rock behind the walls must keep its height.
  const auto inGorge = [&](const Area& area) {
    // Infinity counts as far outside the area, so nothing changes from 4 m behind the foot, where
    // LieOfTheLand begins its climb. The copies free the result from the temporary area it was
    // made of.
    return [=](Vec2 point) { return gorge(point) > 4.0f ? kInfinity : area(point); };
  };
  land.Limit(gorge, 48.0f);
  land.Flatten(inGorge(Circle(kCamp, 14.0f)), 7.4f, 6.0f);
  land.Flatten(inGorge(Circle(kYard, 19.0f)), kYardLevel, 7.0f);
  // The shelf ends up about 3 m above the road beside it, and the terrace 3 m above the yard.
  land.Flatten(inGorge(Strip({kShelf + Vec2(-1, -5), kShelf + Vec2(0, 6)}, 11.0f)), 6.0f, 7.5f);
  land.Flatten(inGorge(Strip({kTerrace + Vec2(-7, -3), kTerrace + Vec2(3, 6)}, 10.0f)), 17.0f,
               7.0f);
  // Dug after the levelling, since the depth of 0.6 m is taken from the height the ground has by
  // now.
  for (const Vec2& crater : kCraters)
    land.Flatten(Circle(crater, 0.8f), land.Height(crater) - 0.6f, 2.4f);

  const std::vector<Vec3>& points = RoadPoints();
  // Needs an exact match: without one, `bridge + 1` below would step past the end.
  const auto bridge = std::ranges::find(points, kBridge, [](Vec3 point) { return OnMap(point); });
  // The bridge's own point goes into neither half. Each half ends 11.5 m from the middle, 2 m
  // beyond the deck's end, so that grading doesn't fill the ravine under the bridge.
  std::vector<Vec3> lower(points.begin(), bridge), upper(bridge + 1, points.end());
  lower.push_back(AtHeight(ByBridge(-11.5f, 0), kBridgeLevel - 0.05f));
  upper.insert(upper.begin(), AtHeight(ByBridge(11.5f, 0), kBridgeLevel - 0.05f));
  for (const std::vector<Vec3>& half : {lower, upper}) land.Grade(half, 6.0f, 2.5f);

  // With no width of its own, the strip gives the plain distance to the road's middle, and each
  // use below takes off the half width it wants.
  const Area road = Strip(OnMap(Spline(points, 4)), 0.0f);
  const Area yards =
      Union({Ragged(Circle(kCamp, 11.0f), 2.5f), Ragged(Circle(kYard + Vec2(3, 0), 17.0f), 2.5f),
             Ragged(Circle({-72, -75}, 7.0f), 2.0f)});
  // Without the noise, the band reaches from 2.5 m inside the foot of the walls to 6.5 m behind
  // it.
  land.Paint([&](Vec2 p) { return std::abs(gorge(p) - 2.0f) - 4.5f - 4.0f * Noise(p / 7.0f, 5); },
             kScree, 1.4f);
  land.Paint(yards, kTrack, 1.5f).Paint([&](Vec2 p) { return road(p) - 2.5f; }, kTrack, 0.8f);
  // Two wheel tracks from one formula, as the distance is the same on both sides: each lies 0.68
  // to 1.12 m from the middle.
  land.Stain([&](Vec2 p) { return std::abs(road(p) - 0.9f) - 0.22f; }, Color::Hex(0x7C6C56, 0.55f),
             0.28f);
  land.PaintSlopes(40.0f, kCrag);
  for (const Vec2& crater : kCraters)
    land.Stain(Ragged(Circle(crater, 1.7f), 0.6f), Color::Hex(0x3C342C, 0.8f), 1.0f);
  // Half a metre wider than the painted track on each side. The areas are copied because the
  // result outlives this function.
  return Union({[=](Vec2 p) { return road(p) - 3.0f; }, yards});
}

/// Crags that part the wider reaches into two ways, and boulders to fight from.
void PutRocks(Place& place) {
  struct Crag {
    Vec2 point;
    Vec3 size;
  };
  int seed = 0;
  // The first entry names the type for the whole list. The order sets each boulder's seed and
  // turn, so a new entry belongs at the end: the third has seed 2 and is turned by 134 degrees.
  for (const auto& [point, size] : {Crag{{-48, -33}, {6, 11, 8}},
                                    {{-49, -28}, {3.5f, 4, 4}},
                                    {{-84, -76}, {4, 4.5f, 5}},
                                    {{-78, -88}, {4.5f, 3.6f, 3.5f}},
                                    {{-69, -56}, {4.5f, 6, 5}},
                                    {{-52, -55}, {3.5f, 3.6f, 4}},
                                    {{-58, -17}, {5, 6, 4.5f}},
                                    {{-38, -21.5f}, {3.5f, 3.4f, 3}},
                                    {{-9, -30}, {4, 5, 5}},
                                    {{7, -12}, {6, 8, 5}},
                                    {{49, 24}, {3, 4, 4}},
                                    {{63, 58}, {6, 9, 6}},
                                    {{47, 63}, {3.5f, 4, 4}}}) {
    place.Put(Boulder(size, seed, kStone, kLichen), point, seed * 67.0f);
    ++seed;
  }
  // Stands at the road's own height there, and the turn sets its span across the road.
  place.PutAt(RockArch(19.0f, 11.5f), {-27, 6, -15.5f}, 100.0f);
}

void Plant(Place& place) {
  const Terrain& land = place.terrain();
  const auto onFloor = [&](Vec2 p) {
    // Yields true or false, which the densities below use as 1 or 0.
    return land.Beyond(p) < -1.0f && Distance(p, kBridge) > 13.0f && land.Slope(p) < 33.0f;
  };
  const auto byWall = [&](Vec2 p) { return onFloor(p) * Ramp(-10.0f, -3.0f, land.Beyond(p)); };
  const auto onHeights = [&](Vec2 p) {
    const float out = land.Beyond(p);
    // Nothing grows before 9.2 m, because the land reaches its full height only at 9 m. Further
    // out the trees thin: 17 m out the density is 0.425 before the noise.
    return out < 9.2f ? 0.0f : Lerp(0.75f, 0.1f, out / 34.0f) + 0.6f * Noise(p / 15.0f, 4);
  };
  const auto stone = [](int seed) { return Boulder({1.1f, 0.8f, 0.9f}, seed, kStone, kStone); };
  const auto rock = [](int seed) { return Boulder({2.6f, 2.2f, 2.2f}, seed, kStone, kLichen); };

  // The big plants and rocks come before the small stones and tufts, which can make do with the
  // room that is left.
  place.Scatter({.pieces = Several(5, Pine),
                 .spacing = 6.5f,
                 .clearance = 0.0f,
                 .maxSlope = 58.0f,
                 .density = onHeights});
  place.Scatter({.pieces = Several(5, Pine),
                 .spacing = 6.0f,
                 .clearance = 2.0f,
                 .claim = 1.4f,
                 .scale = {0.65f, 1.15f},
                 .density = [&](Vec2 p) { return byWall(p) * (land.Beyond(p) < -2.0f) * 0.85f; }});
  // Rocks sit along the foot of the wall, from 1.8 m inside it to 0.6 m behind it.
  place.Scatter({.pieces = Several(4, rock),
                 .spacing = 8.0f,
                 .clearance = 2.0f,
                 .claim = 1.2f,
                 .maxSlope = 70.0f,
                 .variety = 0.03f,
                 .density = [&](Vec2 p) { return std::abs(land.Beyond(p) + 0.6f) < 1.2f; }});
  place.Scatter({.pieces = Several(3, Bush),
                 .spacing = 6.5f,
                 .clearance = 1.2f,
                 .scale = {0.45f, 0.85f},
                 .variety = 0.25f,
                 .density = [&](Vec2 p) { return byWall(p) * 0.6f; }});
  // Thin over the open floor at 0.2, and up to 0.7 close to the wall.
  place.Scatter({.pieces = Several(4, stone),
                 .spacing = 4.0f,
                 .clearance = 0.3f,
                 .scale = {0.35f, 1.0f},
                 .variety = 0.04f,
                 .density = [&](Vec2 p) { return onFloor(p) * 0.2f + byWall(p) * 0.5f; }});
  place.Scatter({.pieces = {Tuft(), Tuft(), Tuft(), Tuft(Leaf::Flowers)},
                 .spacing = 1.9f,
                 .clearance = 0.1f,
                 .scale = {0.6f, 1.2f},
                 .variety = 0.2f,
                 .density = [&](Vec2 p) { return onFloor(p) * (0.5f + Noise(p / 5.0f, 3)); }});
}

Place Layout() {
  Terrain land(256.0f, LieOfTheLand, kTurf);
  // Has to come before the move below, which empties `land`. The area stays usable because it
  // holds copies.
  const Area bare = ShapeLand(land);
  Place place(std::move(land));
  place.wallTexelSize = 0.55f;
  place.Claim(bare).Fence(PlayBounds(), 14.0f);
  place.Claim(Strip({ByBridge(-14, 0), ByBridge(14, 0)}, 12.0f));
  PutRocks(place);
  BuildRoadBlock(place);
  BuildMeadow(place);
  BuildCamp(place);
  BuildCrossing(place);
  BuildYard(place);
  PutCover(place);
  Plant(place);
  // Last, because a piece claims the whole box around it.
  place.PutAt(GorgeWalls(), kZero);
  return place;
}

const Recipe kMountain("Places/Mountain", [] { Layout().Bake("Places/Mountain", air::kHaze); });

}  // namespace
}  // namespace bake::mountain
