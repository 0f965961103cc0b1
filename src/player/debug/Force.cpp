/*
 * Pushes a tapped prop through its rigid body, and turns another object by the heading of a tagged
 * camera each frame.
 */
#include "player/debug/Force.h"

#include "engine/physics/RigidBody.h"

namespace game {

void Force::Start() { rigidbody = object().Get<RigidBody>(); }

void Force::OnPointerPress() {
  if (!rigidbody) return;
  // kPush is negative, so the prop flies backwards.
  rigidbody->AddForce(object().forward() * kPush);
  rigidbody->useGravity = true;
}

void ChildRotationLock::Awake() {
  target = scene::FindWithTag(kTargetTag);
  object().SetParent(nullptr);
}

void ChildRotationLock::Update() {
  if (!target) return;
  object().SetEulerAngles({0.0f, target->eulerAngles().y + 180.0f, 0.0f});
}

}  // namespace game
