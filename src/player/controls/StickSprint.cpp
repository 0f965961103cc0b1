/*
 * Passes the state of a stick on to the walker, the controls and the held weapon.
 */
#include "player/controls/StickSprint.h"

#include "player/body/FPSRigidBodyWalker.h"
#include "player/controls/InputControl.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

void StickSprint::MarkMoving() {
  walker().moving = true;
  walker().inputY = 1.0f;
}

void StickSprint::AskForSprint(bool sprint) {
  controls().sprintHold = walker().sprintActive = sprint;
  // Both weapon flags become true whether the sprint is asked for or dropped.
  heldWeapon().sprintState = heldWeapon().canShoot = true;
}

void StickSprint::MarkAtRest() {
  walker().moving = false;
  walker().inputY = 0.0f;
  AskForSprint(false);
}

}  // namespace game
