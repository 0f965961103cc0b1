/*
 * Trigger volumes that put a walker into its climbing state, setting the flags again with each
 * stay call, and end the climb through StopClimbing when it leaves. Colliders whose object has no
 * walker are ignored.
 */
#include "player/body/Ladder.h"

#include "engine/physics/RigidBody.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"

namespace game {

void Ladder::OnTriggerStay(Collider& other) {
  auto* walker = other.object().Get<FPSRigidBodyWalker>();
  if (!walker) return;
  walker->climbing = true;
  walker->noClimbingSfx = !playClimbingAudio;
}

void Ladder::OnTriggerExit(Collider& other) {
  auto* walker = other.object().Get<FPSRigidBodyWalker>();
  if (!walker) return;
  walker->StopClimbing();
  other.object().Require<InputControl>().JumpUp();
}

void EdgeClimbTrigger::OnTriggerStay(Collider& other) {
  auto* walker = other.object().Get<FPSRigidBodyWalker>();
  if (!walker) return;
  // VelocityChange ignores mass, so each call adds upwardPullForce straight to the upward speed.
  walker->body->AddForce(kUp * upwardPullForce, ForceMode::VelocityChange);
  walker->climbing = true;
  walker->grounded = true;
  walker->inputY = 1.0f;
}

void EdgeClimbTrigger::OnTriggerExit(Collider& other) {
  if (auto* walker = other.object().Get<FPSRigidBodyWalker>()) walker->StopClimbing();
}

}  // namespace game
