#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Where a move was blocked.
struct CollisionFlags {
  bool sides = false;
  bool above = false;
  bool below = false;
};

struct ControllerHit {
  Collider& collider;
  Vec3 point;
  Vec3 normal;
  Vec3 moveDirection;
};

/// For components beside a CharacterController; called from inside its moves.
class ControllerListener {
 public:
  virtual void OnControllerHit(const ControllerHit& hit) = 0;

 protected:
  ~ControllerListener() = default;
};

/// An upright capsule that is moved by sweeps, not forces. It raises triggers, and never collides
/// with what lies below its own object.
class CharacterController final : public CapsuleCollider {
 public:
  explicit CharacterController(float radius = 0.5f, float height = 2.0f, Vec3 center = kZero)
      : CapsuleCollider(radius, height, center) {}

  float slopeLimit = 45.0f;  ///< Degrees.
  float stepOffset = 0.3f;   ///< The highest step that it climbs.

  /// Goes as far as it can, sliding along what it meets. There is no gravity.
  CollisionFlags Move(Vec3 offset);
  /// One frame's move at a level velocity, with gravity. Returns grounded().
  bool SimpleMove(Vec3 velocity);

  // All as of the last move.
  bool grounded() const { return flags_.below; }
  CollisionFlags collisionFlags() const { return flags_; }
  Vec3 velocity() const { return velocity_; }

 private:
  CollisionFlags flags_;
  Vec3 velocity_ = kZero;
  float fallSpeed_ = 0.0f;
};

}  // namespace engine
