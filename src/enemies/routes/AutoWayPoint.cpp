/*
 * Links the waypoints of a group that have a clear capsule-shaped path between them, and answers
 * searches over those links. UpdateWaypoints rebuilds the links of every waypoint it finds in the
 * scene, not just those of the caller.
 */
#include "enemies/routes/AutoWayPoint.h"

#include "engine/core/Backwards.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

constexpr float kLineOfSightCapsuleRadius = 0.25f;
constexpr float kFarthestClosest = 75.0f;

}  // namespace

void AutoWayPoint::Awake() {
  // One linking serves all the waypoints that wake together.
  if (connected.empty()) UpdateWaypoints();
}

void AutoWayPoint::UpdateWaypoints() {
  const std::vector<AutoWayPoint*> all = scene::FindAll<AutoWayPoint>();
  for (AutoWayPoint* point : all) point->RecalculateConnectedWaypoints(all);
}

void AutoWayPoint::RecalculateConnectedWaypoints(const std::vector<AutoWayPoint*>& all) {
  connected.clear();
  for (AutoWayPoint* other : Backwards(all)) {
    if (other->waypointGroup != waypointGroup) continue;
    // True means that something in capsuleMask blocks the way, so no link is made.
    if (!physics::CheckCapsule(object().position(), other->object().position(),
                               kLineOfSightCapsuleRadius, capsuleMask)) {
      connected.emplace_back(other);
    }
  }
}

AutoWayPoint* AutoWayPoint::FindClosest(Vec3 position, int waypointsToFollow) const {
  AutoWayPoint* closest = nullptr;
  // Starting at the limit rules out a waypoint 75 or more away, so the result is null if none is
  // nearer.
  float least = kFarthestClosest;
  for (const Handle<AutoWayPoint>& point : connected) {
    if (!point || point->waypointGroup != waypointsToFollow) continue;
    const float distance = Distance(point->object().position(), position);
    if (distance >= least) continue;
    least = distance;
    closest = point.get();
  }
  return closest;
}

AutoWayPoint* AutoWayPoint::FindConnected(int number) const {
  // The links were stored in reverse, so walking them backwards restores the order of the scene
  // search; of two with the same number, the earlier there wins.
  for (const Handle<AutoWayPoint>& point : Backwards(connected)) {
    if (point && point->waypointNumber == number) return point.get();
  }
  return nullptr;
}

}  // namespace game
