// The rock itself: the gorge's plan, its heights and its walls.
#include "bake/places/mountain/Mountain.h"

namespace bake::mountain {
namespace {

// The six stretches of the outline run clockwise, each starting near where the one before ends, so
// Outline can join them in the order they stand here.
const Path kLowerLeft = {{-104, -87}, {-92, -77}, {-81, -68}, {-75, -58}, {-80, -47},
                         {-82, -32},  {-74, -18}, {-60, -9},  {-46, -6},  {-30, -6},
                         {-16, -11},  {-6, -11},  {4, -5},    {15, -2},   {24, 5}};
const Path kUpstream = {{19, 16}, {18, 26}, {27, 25}};
const Path kUpper = {{38, 20},  {44, 27}, {49, 34}, {50.5f, 41}, {45, 50}, {42, 62},
                     {47, 78},  {58, 92}, {74, 98}, {88, 99},    {96, 97}, {102, 92},
                     {104, 82}, {99, 67}, {86, 58}, {72, 55},    {62, 49}, {59.5f, 41},
                     {63, 33},  {68, 22}, {65, 10}, {56, 2}};
const Path kDownstream = {{65, -11}, {74, -20}, {70, -28}, {55, -21}};
const Path kLowerRight = {{42, -12},  {37, -22},  {30, -35},  {16, -44},  {0, -44},
                          {-12, -35}, {-22, -25}, {-33, -24}, {-39, -32}, {-40, -46},
                          {-47, -58}, {-54, -70}, {-63, -84}, {-80, -94}, {-96, -100}};
const Path kBehindGate = {{-106, -110}, {-117, -114}, {-120, -104}, {-113, -95}};

Path Joined(std::initializer_list<Path> parts) {
  Path path;
  for (const Path& part : parts) path.insert(path.end(), part.begin(), part.end());
  path.push_back(path.front());
  return path;
}

/// Points evenly along a path, about `spacing` apart.
Path Evenly(const Path& path, float spacing) {
  // Each step goes straight from the last placed point towards the next corner, and a corner
  // nearer than `spacing` is passed over. With a spacing of 3.4 and a corner 10 m off, points fall
  // at 3.4 and 6.8.
  Path points{path.front()};
  for (const Vec2& point : path) {
    while (Distance(points.back(), point) >= spacing)
      points.push_back(points.back() + Normalized(point - points.back()) * spacing);
  }
  // Moved onto the true end, so that a closed path still ends exactly where it began. WallPoint
  // counts on that.
  points.back() = path.back();
  return points;
}

/// The road's height, spread smoothly to either side of it.
float RoadLevel(Vec2 point) {
  static const std::vector<Vec3> road = Spline(RoadPoints(), 3);
  float sum = 0.0f, weights = 0.0f;
  for (const Vec3& on : road) {
    // On the road the weight is 1, at 12 m it is 1/64 and at 24 m 1/729, so the nearest stretch
    // decides. The added 1 keeps the weight finite on the road itself.
    const float weight = std::pow(1.0f + Distance(OnMap(on), point) / 12.0f, -6.0f);
    sum += on.y * weight;
    weights += weight;
  }
  return sum / weights;
}

/// 1 at the bed of the stream, and 0 beyond the ravine's lips.
float InRavine(Vec2 point) {
  static const Area bed = Strip({ByBridge(0, 32), ByBridge(0, -48)}, 5.0f);
  return Ramp(5.5f, 0.0f, bed(point));
}

// Shared by the walls and the land behind them, so that the two agree. The mounds raise the rock
// at the narrows, at the tunnel and by the arch.
float WallHeight(Vec2 point) {
  return 10.5f + 6.0f * Noise(point / 26.0f, 21) + 7.0f * Mound(point, {55, 41}, 24.0f) +
         8.0f * Mound(point, {104, 94}, 30.0f) + 4.0f * Mound(point, {-27, -15}, 24.0f);
}

/// One line of a wall's profile: metres back from its foot, the share of its height, and the
/// colour of the band below that line.
struct Course {
  float back = 0.0f;
  float rise = 0.0f;
  Color color;
};

// Two lines with the same `back` make an upright face: on a 10 m wall, the one 1.5 m back climbs
// from 3.5 to 6.6 m. The last line falls again behind the top.
constexpr Course kCourses[] = {{-0.5f, 0.0f, kStone},
                               {0.5f, 0.3f, Color::Hex(0xB0A290)},
                               {1.5f, 0.35f, Color::Hex(0xB0AC88)},
                               {1.5f, 0.66f, Color::Hex(0xD4BC9C)},
                               {2.9f, 0.72f, Color::Hex(0xB8B090)},
                               {3.2f, 1.0f, Color::Hex(0xCCC4B8)},
                               {5.5f, 1.07f, kLichen},
                               {11.0f, 0.9f, kLichen}};

// The result depends only on the place and the row, so neighbouring quads get the very same corner
// and no gaps open.
Vec3 WallPoint(const Path& foot, int column, int row) {
  const int count = static_cast<int>(foot.size()) - 1;
  // The last point of `foot` repeats the first, so column `count` wraps to 0 and closes the ring.
  const int i = column % count;
  const Vec2 along = Normalized(foot[(i + 2) % count] - foot[(i + count - 2) % count]);
  const Course& course = kCourses[row];
  const float level = RoadLevel(foot[i]);
  // Buttresses run the wall's whole height, and each bed juts a little on its own.
  const float jut = row == 0 ? 0.0f : 1.5f * Hash(i, 3) + 1.1f * Hash(i, (row + 1) / 2, 4) - 0.7f;
  // Halving the row pairs the lines: 1 and 2 share a value, as do 3 and 4, so the front and back
  // edges of a ledge rise and sink together.
  const float dip = 0.09f * Noise(foot[i] / 9.0f, (row + 1) / 2) + 0.07f * Hash(i, (row + 1) / 2);
  // The foot starts 1.5 m under the road's level to hide its edge. In the ravine it goes 12 m
  // deeper: from level 8 to -5.5, below the stream's bed at -0.6.
  const float y = row == 0 ? level - 1.5f - 12.0f * Ramp(0.0f, 0.1f, InRavine(foot[i]))
                           : level + WallHeight(foot[i]) * (course.rise + dip);
  // Left of the walking direction, which is outside only while the outline runs clockwise.
  const Vec2 outward{-along.y, along.x};
  // Round a spur the upper courses would cross over, so they stop at its spine.
  float back = course.back + jut;
  // A point 11 m back should have no foot nearer than about 10.2 m. If it has, it belongs to
  // another stretch, and the point comes in by 0.4 m at a time, to about 2 m at the least.
  while (back > 2.0f && NearestOn(foot, foot[i] + outward * back).distance < back * 0.93f)
    back -= 0.4f;
  return AtHeight(foot[i] + outward * back + along * (Hash(i, row, 5) - 0.5f) * 1.2f, y);
}

}  // namespace

const std::vector<Vec3>& RoadPoints() {
  // One point must equal kBridge on the map, here {40, 8, 4}, because ShapeLand splits the road at
  // the exact match.
  static const std::vector<Vec3> road = {
      {-116, -0.5f, -107}, {-92, 0, -88}, {-72, 1, -74},  {-60, 2, -56},   {-56, 3, -34},
      {-46, 4.5f, -17},    {-26, 6, -15}, {-6, 7, -23},   {14, 7.5f, -20}, {28, 8, -8},
      {40, 8, 4},          {51, 8, 15},   {56, 9.2f, 29}, {55, 10.3f, 41}, {54, 11.8f, 55},
      {64, 13.6f, 69},     {82, 14, 80},  {99, 14, 90}};
  return road;
}

const Path& Outline() {
  static const Path outline = Evenly(
      Curved(Joined({kLowerLeft, kUpstream, kUpper, kDownstream, kLowerRight, kBehindGate})), 3.4f);
  return outline;
}

// Straight lines close the gaps where stretches are left out, as from {24, 5} to {38, 20} over the
// stream.
Path PlayBounds() { return Joined({kLowerLeft, kUpper, kLowerRight}); }

float LieOfTheLand(Vec2 point) {
  static const Area gorge = Polygon(Outline());
  // Negative inside the gorge, and growing with the distance behind the foot of the walls.
  const float out = gorge(point);
  const float scree = Ramp(-7.0f, 0.0f, out) * (0.9f + Noise(point / 11.0f, 3));
  const float floor = RoadLevel(point) + scree + 0.7f * Fractal(point / 17.0f, 2, 2);
  // Highest where the noise crosses zero, which draws sharp ridges: noise 0 gives 1, and 0.5
  // either way gives 0.2.
  const float crests = 1.0f - 1.6f * std::abs(Noise(point / 42.0f, 9));
  const float heights = WallHeight(point) + Ramp(8.0f, 44.0f, out) * (12.0f + 26.0f * crests);
  // The floor runs on 4 m behind the foot, so that the land climbs behind the wall's face and not
  // in front of it. The heights are blended in last and win from 9 m on, even over the ravine.
  return Lerp(Lerp(floor, kStreamLevel - 0.8f, InRavine(point)), floor + heights,
              Ramp(4.0f, 9.0f, out));
}

Piece GorgeWalls() {
  const Path& foot = Outline();
  Mesh walls;
  for (int column = 0; column + 1 < std::ssize(foot); ++column) {
    // Starts at 1 because each band hangs between its own line and the one below.
    for (int row = 1; row < std::ssize(kCourses); ++row) {
      const Vec3 a = WallPoint(foot, column, row - 1), b = WallPoint(foot, column, row);
      const Vec3 c = WallPoint(foot, column + 1, row), d = WallPoint(foot, column + 1, row - 1);
      walls.Add(Mesh().AddTriangle(a, b, c).AddTriangle(a, c, d).Tint(kCourses[row].color));
    }
  }
  return Piece().Solid(walls.Mottle(0.04f), finish::kRock.Tiled(6.5f));
}

Piece RockArch(float span, float height) {
  const float x = span * 0.5f;
  // Only the near end goes below the origin. At a height of 11.5 the far end stops about 6.3 m up,
  // so it needs rock to run into.
  const Mesh arch =
      Tube(Spline({{-x, -2, 0},
                   {-x * 0.85f, height * 0.6f, 0.6f},
                   {-x * 0.25f, height, 0},
                   {x * 0.6f, height * 0.9f, -0.5f},
                   {x * 1.1f, height * 0.55f, 0}},
                  2),
           {3.6f, 2.9f, 2.7f, 2.1f, 1.6f, 1.7f, 2.2f, 2.9f, 3.6f}, 6)
          .Roughen(0.8f, 2.5f, 4)
          .Paint([](const Vertex& v) { return Lerp(kStone, kLichen, Ramp(0.6f, 1, v.normal.y)); });
  return Piece().Solid(arch, finish::kRock);
}

Piece Waterfall(float height) {
  constexpr Color kFoam{1.25f, 1.4f, 1.5f};
  constexpr Color kClear{0.75f, 1.05f, 1.25f};
  Mesh water;
  for (int strand = 0; strand < 5; ++strand) {
    const float x = strand - 2.0f, z = Hash(strand) * 0.6f;
    // The strands fan out on the way down, from 0.5 m apart at the top to 1.1 m at the foot.
    const std::vector<Vec3> fall = Spline({{x * 0.5f, height - 1.0f, -8.0f},
                                           {x * 0.5f, height - 1.4f, z - 2.8f},
                                           {x * 0.7f + z, height * 0.62f, z - 0.9f},
                                           {x * 1.1f, -0.3f, z + 0.8f}},
                                          3);
    water.Add(Tube(fall, {0.55f}, 3, false).Roughen(0.3f, 1.5f, strand).Paint([&](const Vertex& v) {
      // The noise is stretched four times as long down the fall as across it, which gives streaks.
      return Lerp(kFoam, kClear, 0.45f + Noise(v.position * Vec3(1.2f, 0.3f, 1.2f)));
    }));
    water.Add(Rock({2.2f, 1.3f, 2.2f}, strand, 0).Move({x * 1.1f, 0, 1.4f + z}).Tint(kFoam));
  }
  return Piece().Add(water, finish::kConcrete);
}

}  // namespace bake::mountain
