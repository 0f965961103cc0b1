/*
 * Decides whether the body may sprint and how fast it moves. In each physics step UpdateSprint
 * turns the request in sprintActive into canRun and spends or restores stamina; UpdateSpeed then
 * eases the speed and its factors, which Drive multiplies together.
 */
#include "player/body/FPSRigidBodyWalker.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

bool FPSRigidBodyWalker::SprintMustStop() const {
  const InputControl& input = controls();
  const bool handsBusy =
      input.fireHold || input.reloadPress || (input.zoomHold && heldWeapon().canZoom);
  // Backing up or strafing straight sideways ends a sprint; a stick at rest does not, though
  // canRun still needs forward input.
  const bool notForward = inputY < 0.0f || (inputX != 0.0f && inputY == 0.0f);
  return (sprintActive && handsBusy) || (player().zoomed && input.fireHold) || notForward ||
         jumping || climbing || (limitedSprint && staminaForSprintAmt <= 0.0f);
}

void FPSRigidBodyWalker::UpdateSprint() {
  FPSPlayer& self = player();
  // Letting go of sprintHold clears the block before the stop test, which may set it again in the
  // same step.
  if (!controls().sprintHold && !self.dead()) cancelSprint = false;
  if (self.autofireTargetLocked) staminaForSprintAmt = 0.0f;
  if (self.autofireTargetLocked || SprintMustStop()) {
    cancelSprint = true;
    sprintActive = false;
  }

  const bool ran = canRun;
  canRun = sprintActive && inputY > 0.0f && !crouched && !prone && !cancelSprint && grounded;
  if (canRun) self.zoomed = false;
  if (ran && !canRun) sprintStopTime = time::Now();
  if (limitedSprint) UpdateStamina();
}

void FPSRigidBodyWalker::UpdateStamina() {
  if (canRun) {
    staminaForSprintAmt = std::max(0.0f, staminaForSprintAmt - time::Delta());
  } else if (!sprintRegenWait) {
    staminaForSprintAmt = MoveTowards(staminaForSprintAmt, staminaForSprint, time::Delta());
  } else if (time::Now() > sprintStopTime + sprintRegenTime) {
    staminaForSprintAmt = staminaForSprint;
  }
}

void FPSRigidBodyWalker::UpdateSpeed() {
  const float step = time::Delta();
  const float wanted = canRun ? sprintSpeed : walkSpeed;
  // With the default speeds, going from 4 to 9 takes about 0.4 seconds and the way back about 0.3.
  if (std::abs(speed - wanted) > 0.1f) {
    speed = MoveTowards(speed, wanted, (canRun ? 12.0f : 16.0f) * step);
  }

  // Each factor moves by 1 per second, so the default crouch share of 0.35 is reached from 1 in
  // 0.65 seconds.
  const auto ease = [step](float& factor, bool applies, float share) {
    factor = MoveTowards(factor, applies ? share : 1.0f, step);
  };
  ease(speedAmtY, inputY < 0.0f, backwardSpeedPercentage);
  ease(speedAmtX, inputX != 0.0f && inputY == 0.0f, strafeSpeedPercentage);
  ease(zoomSpeedAmt, zoomSpeed, zoomSpeedPercentage);
  ease(crouchSpeedAmt, crouched, crouchSpeedPercentage);
  ease(proneSpeedAmt, prone, proneSpeedPercentage);
}

}  // namespace game
