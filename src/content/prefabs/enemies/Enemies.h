#pragma once

#include "foundation/Common.h"

// Everyone here stands on his root's origin and faces +z.
namespace game {

class AutoWayPoint;
class BossAI;

/// The eleven templates that the mission controller spawns from: 0, 1, 2 and 4 riflemen, 3 the
/// bomber, 5 the gunner, 6 the sniper, 7 the bazooka soldier and 8 to 10 cover soldiers.
std::vector<Prefab> EnemyTemplates();
Prefab GunnerPrefab();
Prefab SniperPrefab();
/// A cover soldier to place by hand. Never in a mission with waves: his death would count.
Prefab SentryPrefab();

/// He hides himself in every mission but his own.
BossAI& BuildBoss(Vec3 position, AutoWayPoint& firstWayPoint, float hitPoints);

/// What every scene with enemies needs: "DeadBodies", the tracer pool and the cover manager.
void BuildEnemyServices();

/// A patrol route over points on the ground, more than 2 m apart. `group` is unique in the scene.
std::vector<Handle<AutoWayPoint>> BuildRoute(int group, const std::vector<Vec3>& points);

/// A cover spot for an obstacle 0.9 to 1.2 m high that stands at `position`. Soldiers hide on
/// either side of it along `yaw`, `clearance` metres from its middle (its half depth + 0.8).
/// A round obstacle has more `sides`.
Object& BuildCoverPoint(Object& parent, Vec3 position, float yaw, float clearance = 1.2f,
                        int sides = 2);

}  // namespace game
