#pragma once

#include "engine/navigation/NavAgent.h"
#include "foundation/Common.h"

namespace game {

/// A jeep that follows waypoints over the navigation mesh.
class RouteJeep : public Component {
 public:
  std::vector<Handle<Object>> waypoints;
  int waypointIndex = 0;
  bool carstopped = false;

  void StartJeep() { SetStopped(false); }
  void StopJeep() { SetStopped(true); }

 protected:
  /// Heads for the current waypoint; true once it is there.
  bool DriveOn(float speed);
  int waypointsLeft() const { return static_cast<int>(waypoints.size()) - waypointIndex; }

 private:
  void SetStopped(bool stopped);
};

}  // namespace game
