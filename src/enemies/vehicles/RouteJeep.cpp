/*
 * Steers the object's navigation agent to one waypoint at a time; advancing waypointIndex after an
 * arrival is left to the caller.
 */
#include "enemies/vehicles/RouteJeep.h"

namespace game {
namespace {

constexpr float kArrival = 2.0f;

}  // namespace

void RouteJeep::SetStopped(bool stopped) {
  carstopped = stopped;
  if (NavAgent* agent = object().Get<NavAgent>()) agent->SetEnabled(!stopped);
}

bool RouteJeep::DriveOn(float speed) {
  NavAgent* agent = object().Get<NavAgent>();
  if (!agent || waypointsLeft() <= 0 || !waypoints[waypointIndex]) return false;
  const Vec3 waypoint = waypoints[waypointIndex]->position();
  agent->stoppingDistance = 1.0f;
  agent->speed = speed;
  agent->SetDestination(waypoint);
  // Arrival is wider than the agent's stopping distance of 1 m, so an agent that halts there has
  // already arrived.
  return Distance(object().position(), waypoint) < kArrival;
}

}  // namespace game
