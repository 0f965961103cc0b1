/*
 * Puts player state that is held in statics, and so outlasts the objects of a scene, back to fixed
 * values: health to 100, the counters to zero, both joystick flags to ended and the shared
 * instances to their default value.
 */
#include "foundation/SharedState.h"

#include "player/controls/JoystickEvent.h"
#include "player/controls/NeedsPointer.h"
#include "player/controls/PlayerMovement.h"
#include "player/controls/SensitivityManager.h"
#include "player/feedback/CanvasBloodEffects.h"
#include "player/feedback/CanvasGrenadeEffects.h"
#include "player/feedback/PlayerHealth.h"
#include "player/look/FPSInputController.h"
#include "player/pickups/AmmoPickupManager.h"

namespace game {

void sharedState::ResetPlayer() {
  PlayerHealth::playerhealth = 100.0f;
  CanvasGrenadeEffects::instance = {};
  CanvasBloodEffects::instance = {};
  NeedsPointer::shown_ = 0;
  SensitivityManager::instance = {};
  JoystickEvent::joystickended = true;
  PlayerMovement::joystickended = true;
  FPSInputController::firecount = 0;
  AmmoPickupManager::instance = {};
}

}  // namespace game
