/*
 * Adds the look axes to stored angles, limits them together with the recoil, and eases the
 * camera's holder toward the result. Of the holder's first rotation only the yaw is kept as the
 * base.
 */
#include "player/camera/SmoothMouseLook.h"

#include "player/controls/InputControl.h"

namespace game {

void SmoothMouseLook::Start() {
  originalRotation = Euler(0.0f, object().localEulerAngles().y, 0.0f);
  sensitivityAmt = sensitivity;
}

void SmoothMouseLook::Update() {
  if (time::Scale() <= 0.0f || time::SmoothDelta() <= 0.0f) return;
  const Vec2 step = Vec2(controls().lookX, controls().lookY) * (sensitivityAmt * time::Scale());
  rotationX += step.x;
  rotationY += step.y;
  if (maximumY - step.y < recoilY) rotationY += std::exchange(recoilY, 0.0f);
  if (maximumX - step.x < recoilX) rotationX += std::exchange(recoilX, 0.0f);

  rotationX = Clamp(std::fmod(rotationX, 360.0f), minimumX, maximumX);
  // Leaves room for the recoil so that the sum stays within the limits: with 5 degrees of recoil
  // and a maximum of 85, rotationY stops at 80.
  rotationY = Clamp(std::fmod(rotationY, 360.0f), minimumY - recoilY, maximumY - recoilY);
  inputY = rotationY + recoilY;

  const Quat target = originalRotation * Euler(-inputY, rotationX + recoilX, 0.0f);
  const float share = smoothSpeed * time::SmoothDelta() * 60.0f / time::Scale();
  const Vec3 angles = EulerAngles(Slerp(object().localRotation(), target, share));
  object().SetLocalEulerAngles({angles.x, angles.y, 0.0f});
}

}  // namespace game
