#pragma once

#include "foundation/Common.h"

namespace game {

/// One point of a patrol route. A route is numbered from 1, and all its points see each other.
class AutoWayPoint final : public Component {
 public:
  int waypointGroup = 0;
  int waypointNumber = 1;
  LayerMask capsuleMask = MaskOf(1, 3);  ///< What parts two points of one route.
  /// The points of this route in clear sight, this one included.
  std::vector<Handle<AutoWayPoint>> connected;

  /// Links every waypoint of the scene anew.
  static void UpdateWaypoints();
  /// The nearest connected point of that group within 75 m.
  AutoWayPoint* FindClosest(Vec3 position, int waypointsToFollow) const;
  AutoWayPoint* FindConnected(int number) const;
  bool isLast() const { return waypointNumber == static_cast<int>(connected.size()); }

 private:
  void Awake() override;
  void RecalculateConnectedWaypoints(const std::vector<AutoWayPoint*>& all);
};

}  // namespace game
