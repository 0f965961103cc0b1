/*
 * Leads a patroller back and forth along a numbered route, one neighbour at a time, and can
 * destroy the route through its first point's parent.
 */
#include "enemies/routes/RouteWalker.h"

namespace game {
namespace {

constexpr float kPickNextWaypointDistance = 2.0f;

}  // namespace

AutoWayPoint& RouteWalker::PickNextWaypoint(AutoWayPoint& current) {
  const bool atEnd = countBackwards ? current.waypointNumber == 1 : current.isLast();
  // At point 3 of 3 going forwards, `atEnd` flips the direction, so point 2 comes next.
  const bool backwards = countBackwards != atEnd;
  AutoWayPoint* next = current.FindConnected(current.waypointNumber + (backwards ? -1 : 1));
  if (!next) return current;
  countBackwards = backwards;
  return *next;
}

void RouteWalker::DestroyWaypoint() {
  if (firstWayPoint && firstWayPoint->object().parent())
    firstWayPoint->object().parent()->Destroy();
}

bool RouteWalker::ReachedWaypoint(Vec3 position) const {
  return Distance(position, curWayPoint->object().position()) < kPickNextWaypointDistance;
}

}  // namespace game
