// What a level gives its enemies: shared services, routes and cover.
#include "content/prefabs/enemies/Enemies.h"
#include "content/prefabs/enemies/Ordnance.h"
#include "enemies/Battlefield.h"
#include "enemies/cover/CoverPointsManager.h"
#include "enemies/routes/AutoWayPoint.h"
#include "enemies/weapons/BulletTrailManager.h"
#include "engine/physics/Physics.h"
#include "foundation/Tags.h"

namespace game {
namespace {

// Metres from the ground to a cover point. It is 0.25 m above the tallest obstacle allowed, 1.2 m,
// so that a line from there clears the top.
constexpr float kLookOverHeight = 1.45f;

/// Animated bones cannot give way, so they must not meet anything that physics moves; and the dead
/// are in nobody's way.
void SetCollisionRules() {
  using namespace layers;
  // Pairs among the first three layers come up in both orders, and each layer is also paired with
  // itself.
  for (const int person : {kEnemyBody, kHead, kCorpse}) {
    for (const int other : {kEnemyBody, kHead, kCorpse, kSoldier, kVehicle, kTarget}) {
      physics::IgnoreLayerCollision(person, other);
    }
  }
  // The head layer is left out here, so heads still collide with the player's body.
  physics::IgnoreLayerCollision(kEnemyBody, kPlayerBody);
  physics::IgnoreLayerCollision(kCorpse, kPlayerBody);
  physics::IgnoreLayerCollision(kCorpse, kRocket);
  physics::IgnoreLayerCollision(kSoldier, kVehicle);
  physics::IgnoreLayerCollision(kSoldier, kTarget);
  physics::IgnoreLayerCollision(kBarrier, kRocket);
}

}  // namespace

// Call it once per scene, because each call creates the three objects anew.
void BuildEnemyServices() {
  SetCollisionRules();
  scene::Create("DeadBodies").SetTag(tags::kDeadBodies);
  scene::Create("BulletTrails").Add<BulletTrailManager>().bulletTrailPrefab = TracerPrefab();
  scene::Create("CoverPoints").Add<CoverPointsManager>().searchMask = kSightBlockers;
}

std::vector<Handle<AutoWayPoint>> BuildRoute(int group, const std::vector<Vec3>& points) {
  const BuildScope scope;
  Object& parent = scene::Create(fmt::format("Route{}", group));
  std::vector<Handle<AutoWayPoint>> route;
  for (const Vec3& point : points) {
    auto& waypoint = parent.AddChild("WayPoint", point).Add<AutoWayPoint>();
    route.emplace_back(waypoint);
    waypoint.waypointGroup = group;
    // The waypoint is already in the list, so the numbers start at 1, not 0.
    waypoint.waypointNumber = static_cast<int>(route.size());
  }
  return route;
}

Object& BuildCoverPoint(Object& parent, Vec3 position, float yaw, float clearance, int sides) {
  Object& group = parent.AddChild("Cover", position, Euler(0.0f, yaw, 0.0f));
  Object& spot = group.AddChild("CoverPoint", kUp * kLookOverHeight).SetTag(tags::kCoverPoint);
  spot.Add<CoverParent>();
  for (int side = 0; side < sides; ++side) {
    // Spreads the stand points evenly round the obstacle: two sides give 0 and 180 degrees, three
    // give 0, 120 and 240. The group's yaw turns them all together.
    const Vec3 out = Euler(0.0f, 360.0f * side / sides, 0.0f) * kForward * clearance;
    // Measured from the cover point, not from the ground: 1.35 m below a point at 1.45 m leaves it
    // 0.1 m above the ground.
    spot.AddChild("StandPoint", out + kDown * (kLookOverHeight - 0.1f));
  }
  return spot;
}

}  // namespace game
