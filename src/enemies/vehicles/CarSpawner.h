#pragma once

#include "foundation/Common.h"

namespace game {

/// Sends enemy cars down a route, each when the one before is gone.
class CarSpawner final : public Component {
 public:
  Prefab car;
  std::vector<Handle<Object>> waypoints;
  int Cars = 0;  ///< Still to come.

  void SpawnCar();
};

/// Starts the scene's spawners and counts their cars.
class CarSpawnerManager final : public Component {
 public:
  static inline Handle<CarSpawnerManager> instance;

  std::vector<Handle<CarSpawner>> carSpawners;
  int totalCars = 0;
  int destroyedCars = 0;

  /// Counts and announces a wreck; the last one finishes the mission.
  void CarDestroyed();

 private:
  void Start() override;
  void TotalEnemiesAdd();
};

}  // namespace game
