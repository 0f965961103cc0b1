/*
 * Makes objects follow a target or face the camera, by setting their position or rotation afresh
 * in each Update.
 */
#include "missions/effects/Followers.h"

#include "engine/render/Camera.h"

namespace game {
namespace {

void TakeHeading(Object& follower, const Object& leader) {
  const Vec3 angles = follower.eulerAngles();
  // Takes the leader's yaw alone; the follower keeps its own pitch and roll.
  follower.SetEulerAngles({angles.x, leader.eulerAngles().y, angles.z});
}

}  // namespace

void XYZFollow::Start() {
  if (detachParent) object().SetParent(nullptr);
}

void XYZFollow::Update() {
  if (!target) return;
  object().SetPosition(target->position() + kUp * yOffset);
  if (allowYRotation) TakeHeading(object(), *target);
}

void XZFollow::Update() {
  if (!target) return object().Destroy();
  object().SetPosition(Flat(target->position()) + kUp * object().position().y);
  if (allowRotation) TakeHeading(object(), *target);
}

void FaceCamera::Start() { m_Camera = Camera::Main(); }

void FaceCamera::Update() {
  if (m_Camera) {
    object().SetRotation(m_Camera->object().rotation());
  } else {
    // The sign turns again from the frame after a new camera is found.
    m_Camera = Camera::Main();
  }
}

}  // namespace game
