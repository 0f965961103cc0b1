#pragma once

#include "foundation/Common.h"

// Routes are points on the ground. A vehicle starts at the first, facing the second. Those on
// wheels turn no tighter than a 9 m radius.
namespace game {

class CarAI;
class CarSpawnerManager;
class JeepMove;
class JeepMoveGetAway;

/// A pick-up with a gunner on its back.
Prefab EnemyCarPrefab();

struct CarLane {
  std::vector<Vec3> route;  ///< Cars drive from the first point, then circle all the others.
  int cars = 1;
};
/// Build it only in the mission that has enemy cars.
CarSpawnerManager& BuildCarSpawners(const std::vector<CarLane>& lanes);

/// The truck tagged "Car" that the player protects. It waits at the route points listed in `stops`.
CarAI& BuildEscort(const std::vector<Vec3>& route, const std::vector<int>& stops,
                   float health = 3000.0f);

/// The sniper mission's jeep, over at least five points. Its `cube` is on the object tagged
/// "Target1", to which the caller adds the TargetScript; the caller also sets `canvas`.
JeepMove& BuildTargetJeep(const std::vector<Vec3>& route);
/// The getaway jeep. It waits for the minefield at route point 10, so it needs at least twelve.
JeepMoveGetAway& BuildGetawayJeep(const std::vector<Vec3>& route);

}  // namespace game
