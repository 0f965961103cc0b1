#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  ///< Points away from the other collider: up, for a body that rests on the ground.
};

/// One side's view of two colliders that touch.
struct Collision {
  Collider& own;
  Collider& other;
  std::vector<ContactPoint> contacts;  ///< Never empty, except on exit.
  Vec3 relativeVelocity;               ///< The other's minus our own, before the step.
  Vec3 impulse;                        ///< Summed over the contacts, as it acted on us.
};

/// For components beside a collider, or beside the body that it is a part of. One of the two
/// colliders must belong to a moving body. No exit follows when either is disabled or destroyed.
class ContactListener {
 public:
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  /// In every later physics step, unless the body is asleep.
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 protected:
  ~ContactListener() = default;
};

/// For components beside a trigger, beside what entered it, or beside the body of either. One of
/// the two needs a RigidBody or must be a CharacterController. An object with several colliders
/// counts once, with the first that was added. No exit follows when either is disabled or
/// destroyed.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// In every later physics step.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace engine
