/*
 * Switches between standing, crouching and lying, and slides the upper body sideways for a lean.
 * Prone wins over crouch, and climbing rules out both. A change sets the flags, the capsule and
 * the wanted eye height together.
 */
#include "engine/physics/Physics.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/controls/InputControl.h"

namespace game {

namespace {

constexpr float kProneCamHeight = -0.3f;
constexpr float kLeanSmoothing = 0.1f;

}  // namespace

void FPSRigidBodyWalker::UpdateStance() {
  const InputControl& input = controls();
  const bool wantsProne = input.proneHold && allowProne && !climbing;
  const bool wantsCrouch = input.crouchHold && !wantsProne && !climbing;
  if (wantsProne == prone && wantsCrouch == crouched) return;
  // Only standing up needs room; crouching and lying share one capsule height.
  if (!wantsProne && !wantsCrouch && !HasHeadroom()) return;

  prone = wantsProne;
  crouched = wantsCrouch;
  SetCapsuleHeight(prone || crouched ? crouchingCapsuleHeight : uprightHeight);
  midPos = prone ? kProneCamHeight : standingCamHeight * (crouched ? crouchHeightPercentage : 1.0f);
}

void FPSRigidBodyWalker::SetCapsuleHeight(float height) {
  capsule->SetHeight(height);
  // Lowers the centre by half the lost height so that the feet stay put: going from 2.0 to 1.375
  // moves it down 0.3125, and the bottom remains 1.0 below the body's position.
  capsule->SetCenter(kDown * ((uprightHeight - height) * 0.5f));
}

bool FPSRigidBodyWalker::HasHeadroom() const {
  const Vec3 centre = object().position();
  const float radius = capsule->radius() * 0.9f;
  const Vec3 head = centre + kUp * (uprightHeight * 0.5f - radius);
  return !physics::CheckCapsule(centre, head, radius, clipMask);
}

void FPSRigidBodyWalker::UpdateLean() {
  const InputControl& input = controls();
  const float side = (input.leanRightHold ? 1.0f : 0.0f) - (input.leanLeftHold ? 1.0f : 0.0f);
  leanAmt = allowLeaning && !prone ? side * leanDistance : 0.0f;
  if (leanAmt == 0.0f && leanPos == 0.0f) return;

  leanPos = SmoothDamp(leanPos, leanAmt, leanVel, kLeanSmoothing, time::Delta());
  // Smoothing only draws near to zero; the snap lets the early return above take effect.
  if (leanAmt == 0.0f && std::abs(leanPos) < 0.001f) leanPos = 0.0f;
  if (leanObj) leanObj->SetLocalPosition({leanPos, leanObj->localPosition().y, 0.0f});
}

}  // namespace game
