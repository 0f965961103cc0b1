#pragma once

#include "enemies/vehicles/RouteJeep.h"

namespace game {

/// The getaway jeep that the player rides. It waits at a minefield until that is cleared.
class JeepMoveGetAway final : public RouteJeep {
 public:
  static constexpr std::string_view kObjectName = "JeepPrefabGetAway";
  static constexpr int kMinefieldWaypoint = 9;

  JeepMoveGetAway() { carstopped = true; }

  float speed = 5.0f;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace game
