/*
 * Empties the enemy code's shared statics, which would otherwise outlive a scene.
 * CoverPointsManager, for one, fills its own handle again in Awake.
 */
#include "foundation/SharedState.h"

#include "enemies/cover/CoverPointsManager.h"
#include "enemies/hazards/LandMineManager.h"
#include "enemies/vehicles/CarSpawner.h"
#include "enemies/weapons/BulletTrailManager.h"

namespace game {

void sharedState::ResetEnemies() {
  ForgetSoldiers();
  LandMineManager::instance = {};
  BulletTrailManager::instance = {};
  CoverPointsManager::instance = {};
  CarSpawnerManager::instance = {};
}

}  // namespace game
