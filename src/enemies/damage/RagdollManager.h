#pragma once

#include "engine/physics/Collider.h"
#include "foundation/Common.h"

namespace game {

/// Turns a soldier's animated body into a ragdoll that lies for a while, fades and goes.
class RagdollManager final : public Component {
 public:
  Handle<Collider> mainParent;  ///< On the soldier's root, which dies with him.
  Handle<Object> muzzle;
  float waitDeathTimer = 5.0f;
  float bodyFadeTime = 10.0f;
  bool isDead = false;

  bool makeRagDoll();

 private:
  Routine Decay();
};

/// Stops a body's animation and lets its bones fall. Nobody aims at it any more.
void GoLimp(Object& body);
/// Tips a limp body away from its attacker, or backwards if he is where it stands.
void ToppleBody(Object& body, Vec3 velocity, Vec3 attackerPos);
/// Moves a body under the scene's "DeadBodies".
void LayWithTheDead(Object& body);

}  // namespace game
