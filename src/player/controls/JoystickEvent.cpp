/*
 * Turns the events of one named stick into walking and sprint requests through StickSprint, and
 * listens only while the component is enabled.
 */
#include "player/controls/JoystickEvent.h"

namespace game {

void JoystickEvent::OnEnable() {
  joystickended = true;
  EventJoystick::Moved().Add(*this, &JoystickEvent::On_JoystickMove);
  EventJoystick::MoveEnded().Add(*this, &JoystickEvent::On_JoystickMoveEnd);
}

void JoystickEvent::OnDisable() {
  joystickended = true;
  EventJoystick::Moved().Remove(*this);
  EventJoystick::MoveEnded().Remove(*this);
}

void JoystickEvent::On_JoystickMove(const StickMove& move) {
  if (move.name != kStickName) return;
  MarkMoving();
  const float tilt = std::abs(move.axis.y);
  // A tilt of exactly 0, or from 0.5 up to 0.7, changes nothing, so a sprint begun at 0.7 lasts
  // until the tilt falls below 0.5.
  if (tilt > 0.0f && tilt < 0.5f) {
    AskForSprint(false);
  } else if (tilt >= 0.7f) {
    joystickended = false;
    AskForSprint(true);
  }
}

void JoystickEvent::On_JoystickMoveEnd(const StickMove& move) {
  if (move.name != kStickName) return;
  MarkAtRest();
  joystickended = true;
}

}  // namespace game
