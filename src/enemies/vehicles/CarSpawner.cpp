/*
 * Releases cars along a route and counts their wrecks. The manager starts each spawner with one
 * car; every car carries a link to its spawner, through which the next can be called for.
 */
#include "enemies/vehicles/CarSpawner.h"

#include "enemies/vehicles/CarAI.h"
#include "foundation/GameState.h"
#include "missions/CurrentMission.h"
#include "missions/GameController.h"

namespace game {

void CarSpawner::SpawnCar() {
  if (Cars <= 0) return;
  --Cars;
  auto& driver = Instantiate(car, object().position(), object().rotation()).Require<CarAI>();
  driver.carSpawner = this;
  driver.waypoints = waypoints;
}

void CarSpawnerManager::Start() {
  instance = this;
  for (const Handle<CarSpawner>& spawner : carSpawners) {
    // Added before spawning, because SpawnCar takes one off Cars.
    totalCars += spawner->Cars;
    spawner->SpawnCar();
  }
  // By then the mission controller has reset its kill total.
  After(0.5f, &CarSpawnerManager::TotalEnemiesAdd);
}

void CarSpawnerManager::TotalEnemiesAdd() { GameController::enemiesShouldDie += totalCars; }

void CarSpawnerManager::CarDestroyed() {
  // With 3 cars in total, the third wreck completes the objective.
  if (++destroyedCars >= totalCars) {
    CompleteObjective(0);
    GameState::GetInstance().shouldFinishLevel = true;
  }
  AnnounceCount("Vehicles Destroyed", ": ", destroyedCars, totalCars);
}

}  // namespace game
