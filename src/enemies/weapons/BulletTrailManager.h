#pragma once

#include "foundation/Common.h"

namespace game {

/// The scene's pool of enemy tracers, which do no damage.
class BulletTrailManager final : public Component {
 public:
  static inline Handle<BulletTrailManager> instance;

  Prefab bulletTrailPrefab;  ///< With a trail and a rigid body.
  int poolCount = 20;

  /// Shows nothing when the scene has no pool, or every tracer is in flight.
  static void LaunchTracer(Vec3 from, Vec3 to);

  /// Null when all are in flight.
  Object* GetBulletFromPool();
  void ReturnBulletToPool(Object& bullet, float seconds);

 private:
  void Awake() override { instance = this; }
  void Start() override;
  void Park(Handle<Object> bullet);

  std::vector<Handle<Object>> pool_;
};

}  // namespace game
