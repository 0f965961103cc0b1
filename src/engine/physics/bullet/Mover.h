#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/physics/bullet/Narrow.h"

namespace engine::physics {

/// Takes an upright capsule through the world in steps shorter than its radius, pushing it out of
/// what it meets after each. Unlike a sweep, this cannot catch on the seam between two triangles.
class Mover {
 public:
  struct Limits {
    float slope = 45.0f;  ///< Degrees.
    float step = 0.3f;
    float pushableMass = 0.0f;  ///< Moving bodies up to this mass do not block.
  };

  /// Starts `lead` away from where the capsule's object is. What lies below `self` never blocks.
  Mover(const CapsuleCollider& capsule, const Object& self, Limits limits, Vec3 lead = kZero);

  /// With `keepToGround`, a capsule that stood on the ground follows it down slopes and steps.
  void Move(Vec3 offset, bool keepToGround);

  Vec3 moved() const { return center_ - start_; }
  CollisionFlags flags() const { return flags_; }
  /// The first touch of each collider that blocked the move.
  const std::vector<Touch>& blockers() const { return blockers_; }

 private:
  void GatherObstacles(Vec3 offset);
  void Travel(Vec3 offset);
  void Settle(float drop);
  /// False when it stays wedged.
  bool PushOut(bool walking);
  std::vector<Touch> TouchesAt(Vec3 center, float margin);
  bool Supports(const Touch& touch) const;
  bool OnGround();

  const Object& self_;
  Limits limits_;
  LayerMask mask_;
  float leastGroundNormal_;
  Vec3 halfSize_;
  btCapsuleShape shape_;
  Vec3 start_;
  Vec3 center_;
  std::vector<Proxy*> obstacles_;
  std::vector<Touch> blockers_;
  CollisionFlags flags_;
};

}  // namespace engine::physics
