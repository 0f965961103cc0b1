#pragma once

#include "enemies/routes/AutoWayPoint.h"

namespace game {

/// Someone's orders for a patrol route, and how far along it he is.
class RouteWalker {
 public:
  bool doPatrol = true;
  bool patrolOnce = false;  ///< Stops at the route's end instead of turning back.
  bool walkOnPatrol = true;
  Handle<AutoWayPoint> firstWayPoint;
  Handle<AutoWayPoint> curWayPoint;
  bool countBackwards = false;

  /// Goes back and forth; `current` itself when there is nowhere to go.
  AutoWayPoint& PickNextWaypoint(AutoWayPoint& current);
  /// Destroys the whole route, also for whoever else walks it.
  void DestroyWaypoint();

 protected:
  bool ReachedWaypoint(Vec3 position) const;
  bool headsForFinalStop() const { return patrolOnce && curWayPoint->isLast(); }
};

}  // namespace game
