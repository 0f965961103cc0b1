#include "enemies/vehicles/CarSpawner.h"

#include "enemies/vehicles/CarAI.h"
#include "foundation/GameState.h"
#include "missions/GameController.h"
#include "missions/objectives/ObjectivesManager.h"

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
    totalCars += spawner->Cars;
    spawner->SpawnCar();
  }
  // By then the mission controller has reset its kill total.
  After(0.5f, &CarSpawnerManager::TotalEnemiesAdd);
}

void CarSpawnerManager::TotalEnemiesAdd() { GameController::enemiesShouldDie += totalCars; }

void CarSpawnerManager::CarDestroyed() {
  const bool last = ++destroyedCars >= totalCars;
  if (last) GameState::GetInstance().shouldFinishLevel = true;
  ObjectivesManager* objectives = ObjectivesManager::instance.get();
  if (!objectives) return;
  if (last) objectives->ObjectiveCompleted(0);
  objectives->ShowNotificiationAlert(
      fmt::format("{}: {}/{}", Localized("Vehicles Destroyed"), destroyedCars, totalCars), 0.0f);
}

}  // namespace game
