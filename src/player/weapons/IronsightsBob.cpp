/*
 * Chooses how strongly and how fast the camera bobs with the weapon at the hip, and holds the
 * easing that the aimed pose shares. The five eased amounts persist between poses, so a change of
 * pose or pace blends from the present values. FeedBobs scales them by the frame time, so it has
 * to run in each frame that poses the weapon.
 */
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/HorizontalBob.h"
#include "player/camera/VerticalBob.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

bool Ironsights::BobsLikeSprint() const {
  const FPSRigidBodyWalker& body = walker();
  // With sideways input, inputY must reach 0.75: 0.7 fails and 0.8 passes. Its sign does not
  // matter.
  const bool forward =
      body.inputY != 0.0f && (body.inputX == 0.0f || std::abs(body.inputY) >= 0.75f);
  return body.sprintActive && forward && !body.cancelSprint && !body.crouched && !body.prone &&
         body.midPos >= body.standingCamHeight && !player().zoomed && !controls().fireHold;
}

void Ironsights::BobAtHip() {
  const FPSRigidBodyWalker& body = walker();
  const bool sprinting = BobsLikeSprint();
  // On the ground but below standing height no branch applies, and the amounts and speeds keep
  // their last values.
  if (!body.grounded) {
    DecayBob();
  } else if (sprinting) {
    EaseBob(sprintBob);
  } else if (body.midPos >= body.standingCamHeight) {
    EaseBob(walkBob);
    SetBobSpeed(walkBob);
  }

  if (sprinting) {
    nextPos.z = heldWeapon().weaponSprintPosition.z;
    SetBobSpeed(sprintBob);
    FeedBobs(HBamt, GBamt);
  } else {
    // The walk's settings are tuned for being fed crosswise.
    FeedBobs(GBamt, HBamt);
  }
}

void Ironsights::EaseBob(const BobSettings& settings) {
  const float shift = 0.5f * time::Delta();
  const float turn = 0.75f * time::Delta();
  // At 0.5 a second, going from the default walk's 0.11 to the sprint's 0.135 takes 0.05 s.
  GBamt = MoveTowards(GBamt, settings.horizontal, shift);
  HBamt = MoveTowards(HBamt, settings.vertical, shift);
  HPamt = MoveTowards(HPamt, settings.pitch, turn);
  HRamt = MoveTowards(HRamt, settings.roll, turn);
  HYamt = MoveTowards(HYamt, settings.yaw, turn);
}

void Ironsights::DecayBob() {
  for (float* shift : {&GBamt, &HBamt}) *shift = MoveTowards(*shift, 0.0f, time::Delta());
  for (float* turn : {&HPamt, &HRamt, &HYamt}) {
    *turn = MoveTowards(*turn, 0.0f, 2.0f * time::Delta());
  }
}

void Ironsights::SetBobSpeed(const BobSettings& settings) {
  object().Require<VerticalBob>().bobbingSpeed = settings.speed;
  object().Require<HorizontalBob>().bobbingSpeed = settings.speed * 0.5f;
}

void Ironsights::FeedBobs(float vertical, float horizontal) {
  // The factor is 1 at 100 frames a second and 2 at 50.
  const float scale = time::Delta() * 100.0f;
  VerticalBob& bob = object().Require<VerticalBob>();
  bob.bobbingAmount = vertical * scale;
  bob.pitchingAmount = HPamt * scale;
  bob.rollingAmount = HRamt * scale;
  bob.yawingAmount = HYamt * scale;
  object().Require<HorizontalBob>().bobbingAmount = horizontal * scale;
}

}  // namespace game
