/*
 * Walks the bot to a point by holding movement keys along a path on the navigation mesh. Walk is
 * called every frame: it takes the next corner, bends the heading around mines, checks for
 * progress and presses the keys, or follows a sidestep while one lasts. Stand must be called in
 * frames without walking, or the pause would look like being stuck. WayTo and NearestPlace only
 * answer questions about where one can go.
 */
#include "playtest/bot/Legs.h"

#include "engine/navigation/NavMesh.h"

namespace playtest {
namespace {

constexpr float kReplanSeconds = 0.5f;
constexpr float kCornerReached = 0.35f;
/// Less than this many metres in so many seconds is stuck.
constexpr float kLeastProgress = 0.6f;
constexpr float kProgressSeconds = 1.0f;
constexpr float kPlaceSpacing = 3.0f;

/// Several on a large triangle, so that open ground has as many as a cluttered yard.
void ScatterPlaces(Vec3 a, Vec3 b, Vec3 c, std::vector<Vec3>& places) {
  // The root of twice the triangle's area serves as its side. A right triangle with legs of 6
  // metres gives 6, so 2 steps and 3 places.
  const float side = std::sqrt(Length(Cross(b - a, c - a)));
  const int steps = std::max(RoundToInt(side / kPlaceSpacing), 1);
  for (int i = 0; i < steps; ++i) {
    for (int j = 0; i + j < steps; ++j) {
      places.push_back(a + ((b - a) * (i + 0.33f) + (c - a) * (j + 0.33f)) / float(steps));
    }
  }
}

Vec3 AroundMines(Vec3 heading, const std::vector<Danger>& mines) {
  for (const Danger& mine : mines) {
    const Vec3 toMine = Flat(mine.position - me::Feet());
    if (Length(toMine) > mine.radius || Dot(toMine, heading) < 0.0f) continue;
    const Vec3 around = Normalized(Cross(toMine, kUp));
    // Goes round on the side the heading already leans to, with a slight push away from the mine.
    return Normalized(around * Sign(Dot(around, heading)) - Normalized(toMine) * 0.2f);
  }
  return heading;
}

}  // namespace

std::optional<float> Legs::WayTo(Vec3 point) {
  constexpr float kNearEnough = 2.5f;
  const NavPath path = navigation::FindPath(me::Feet(), point);
  // A path can end short of the point, so its last corner is checked too.
  if (path.corners.empty() || Distance(path.corners.back(), point) > kNearEnough)
    return std::nullopt;
  return path.length();
}

std::optional<Vec3> Legs::NearestPlace(const std::function<bool(Vec3)>& suits) {
  // The mesh is scattered once and the places are kept; later calls only sort them again from
  // where the player stands.
  if (places_.empty()) {
    const std::vector<Vec3> mesh = navigation::Triangles();
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
      ScatterPlaces(mesh[i], mesh[i + 1], mesh[i + 2], places_);
    }
  }
  const Vec3 feet = me::Feet();
  std::ranges::stable_sort(places_, {}, [&](Vec3 place) { return SqrLength(place - feet); });
  for (const Vec3& place : places_) {
    if (suits(place) && navigation::PathStatus(feet, place) == NavPath::Status::Complete) {
      return place;
    }
  }
  return std::nullopt;
}

Vec3 Legs::NextCorner(Vec3 destination) {
  const Vec3 feet = me::Feet();
  if (time::Now() >= replanAt_ || Distance(destination, plannedFor_) > 2.0f) {
    corners_ = navigation::FindPath(feet, destination).corners;
    // Reversed so that the next corner is at the back, where it is cheap to drop.
    std::ranges::reverse(corners_);
    // The first corner is only worth going to from off the mesh.
    if (!corners_.empty() && Length(Flat(corners_.back() - feet)) < 1.0f) corners_.pop_back();
    plannedFor_ = destination;
    replanAt_ = time::Now() + kReplanSeconds;
  }
  while (!corners_.empty() && Length(Flat(corners_.back() - feet)) < kCornerReached) {
    corners_.pop_back();
  }
  // Goals may stand just off the mesh.
  const bool close = Length(Flat(destination - feet)) < 2.0f && corners_.size() <= 1;
  return corners_.empty() || close ? destination : corners_.back();
}

Vec3 Legs::Walk(Vec3 destination, const std::vector<Danger>& mines, bool sprint) {
  constexpr float kRoomToSprint = 4.0f;
  const Vec3 ahead = Flat(NextCorner(destination) - me::Feet());
  const Vec3 heading = AroundMines(Normalized(ahead), mines);
  // This may start a sidestep, so it comes before the test for one.
  WatchProgress(heading);
  if (time::Now() < sidestepEnds_) {
    Press(sidestep_);
    return heading;
  }
  Press(heading);
  const bool mined = std::ranges::any_of(
      mines, [](const Danger& mine) { return Distance(mine.position, me::Feet()) < 8.0f; });
  if (sprint && !mined && Length(ahead) > kRoomToSprint &&
      Angle(Flat(me::Sight()), heading) < 12.0f) {
    keys_.Hold(Key::LeftShift);
  }
  return heading;
}

void Legs::Stand() {
  checkedFrom_ = me::Feet();
  checkAt_ = time::Now() + kProgressSeconds;
}

void Legs::WatchProgress(Vec3 heading) {
  if (time::Now() < checkAt_) return;
  if (Distance(checkedFrom_, me::Feet()) < kLeastProgress) {
    constexpr float kTurns[] = {75.0f, -75.0f, 0.0f, 130.0f, -130.0f};
    stuckAt_ = me::Feet();
    // Each time it is stuck it tries the next turn: right, left, straight on with the jump, then
    // wider ones, and the sixth time the first again.
    sidestep_ = Euler(0.0f, kTurns[timesStuck_++ % std::size(kTurns)], 0.0f) * heading;
    sidestepEnds_ = time::Now() + 0.6f;
    keys_.Tap(Key::Space);
  }
  Stand();
}

void Legs::Press(Vec3 heading) {
  // The sine of half the angle between two of the eight directions.
  constexpr float kLean = 0.38f;
  // Turns the heading into the view's own axes, as the keys move relative to the view. A heading
  // 45 degrees to the right gives 0.71 on both axes and holds W and D; 10 degrees gives 0.17
  // sideways and holds W alone.
  const Vec3 local = Euler(0.0f, -Yaw(me::Sight()), 0.0f) * heading;
  if (std::abs(local.z) > kLean) keys_.Hold(local.z > 0.0f ? Key::W : Key::S);
  if (std::abs(local.x) > kLean) keys_.Hold(local.x > 0.0f ? Key::D : Key::A);
}

}  // namespace playtest
