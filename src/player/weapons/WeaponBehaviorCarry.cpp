/*
 * Raises, lowers and stows the held weapon and decides whether it may fire. The raised and lowered
 * poses are the two ends of one sprint clip, which runs forwards to lower the weapon and backwards
 * to raise it. UpdateFirePermission sets canShoot and UpdateSprintPose reads it, so the permission
 * has to be settled first for the pose to follow in the same pass.
 */
#include "player/body/FPSRigidBodyWalker.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"
#include "player/controls/JoystickEvent.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

namespace {

constexpr float kSwitchSpeed = 1.5f;
constexpr float kAtOnce = 0.00025f;

}  // namespace

ClipPlayer::Playback* WeaponBehavior::sprintClip() const {
  ClipPlayer* clips = object().Get<ClipPlayer>();
  return clips ? clips->Find(PistolSprintAnim ? "PistolSprinting" : "RifleSprinting") : nullptr;
}

float WeaponBehavior::sprintPoseTime() const {
  const ClipPlayer::Playback* clip = sprintClip();
  return clip ? clip->normalizedTime() : 0.0f;
}

void WeaponBehavior::PlaySprintClip(float from, float speed, float fade) {
  ClipPlayer::Playback* clip = sprintClip();
  if (!clip) return;
  clip->SetNormalizedTime(from);
  clip->speed = speed;
  object().Require<ClipPlayer>().CrossFade(clip->clip->name, fade);
}

void WeaponBehavior::Lower(bool running) {
  PlaySprintClip(running ? 1.0f : 0.0f, kSwitchSpeed, kAtOnce);
}

void WeaponBehavior::Raise(bool running) {
  // One that comes out in the sprint pose has to know, or it would stay there after the sprint.
  sprintAnimState = running && !unarmed;
  // The clip's end is the lowered pose, so a positive speed leaves the weapon there, while a
  // negative one plays the clip back to the raised pose.
  PlaySprintClip(1.0f, sprintAnimState ? kSwitchSpeed : -kSwitchSpeed, kAtOnce);
}

void WeaponBehavior::Stow() {
  object().SetLocalPosition(kZero);
  sprintState = true;
  if (muzzleFlash) muzzleFlash->SetActive(false);
  object().SetActive(false);
}

void WeaponBehavior::ResetSprintShootVariables() { sprintingAndShooting = shootInSprint = false; }

void WeaponBehavior::CountAsUp() {
  if (!sprintState) recoveryTime = time::Now();
  sprintState = true;
}

bool WeaponBehavior::OutOfSprint() const {
  const FPSRigidBodyWalker& body = walker();
  return (!body.sprintActive && !body.prone) || pose().reloading || body.crouched ||
         (player().zoomed && !melee()) || body.cancelSprint || (body.jumping && !body.grounded) ||
         body.fallingDistance > 0.75f || (controls().fireHold && !body.prone);
}

void WeaponBehavior::UpdateFirePermission() {
  const FPSRigidBodyWalker& body = walker();
  if (body.canRun) Stop(&WeaponBehavior::SpawnShell);
  if (body.hideWeapon && body.lowerGunForClimb) {
    pose().climbMove = melee() ? -1.4f : -0.4f;
    canShoot = sprintState = false;
    return;
  }
  if (!body.hideWeapon) {
    pose().climbMove = 0.0f;
    if (OutOfSprint()) {
      CountAsUp();
      // An earlier refusal stands until joystickended is set, even though the weapon already
      // counts as up.
      if (JoystickEvent::joystickended) canShoot = true;
      return;
    }
    // Sideways input lowers the weapon when prone, but not on foot.
    if (body.inputY != 0.0f || (body.inputX != 0.0f && body.prone)) {
      canShoot = sprintState = false;
      return;
    }
  }
  CountAsUp();
  canShoot = true;
}

void WeaponBehavior::UpdateSprintPose() {
  const FPSRigidBodyWalker& body = walker();
  const bool lowered = !canShoot && body.moving && !body.hideWeapon && !body.crouched &&
                       !body.cancelSprint && !pose().reloading;
  if (lowered == sprintAnimState) return;
  sprintAnimState = lowered;
  inventory().sprintSwitchTime = time::Now();
  const float speed = PistolSprintAnim ? 4.0f : 2.0f;
  // Starting from the present pose lets a change halfway turn round without a jump: lowered to
  // 0.4, the clip runs back from 0.4.
  PlaySprintClip(Clamp01(sprintPoseTime()), lowered ? speed : -speed, 0.35f);
}

}  // namespace game
