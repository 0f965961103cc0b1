/*
 * Turns a thumb's place into a tilt no longer than 1. A press fixes the centre and then runs the
 * drag path, which takes the stick if it is not held yet, moves the knob and reports through the
 * subclass's hooks. Letting go puts the knob and the base back.
 */
#include "engine/ui/controls/Joystick.h"

#include "engine/input/Input.h"

namespace engine {

void Joystick::OnPress(Vec2 point) {
  center_ = floating ? frame().FromScreen(point) : base->RectIn(frame().size()).center();
  OnDrag(point);
}

void Joystick::OnDrag(Vec2 point) {
  // A thumb that stayed down while the stick was hidden takes it up again.
  if (!held_) Take();
  // With a radius of 80, a thumb 40 units right of the centre gives (0.5, 0), and one 200 units
  // away is cut to length 1.
  axis_ = ClampLength((frame().FromScreen(point) - center_) / radius, 1.0f);
  knob->position = axis_ * radius;
  OnTilted();
}

void Joystick::OnRelease() {
  if (!held_) return;
  axis_ = {};
  if (knob) knob->position = {};
  if (base) base->position = restPosition_;
  SetHeld(false);
  OnLetGo();
}

void Joystick::Take() {
  // Saved before the base moves, since OnRelease puts it back here.
  restPosition_ = base->position;
  base->position += center_ - base->RectIn(frame().size()).center();
  SetHeld(true);
  OnTaken();
}

void Joystick::SetHeld(bool held) {
  held_ = held;
  if (whenHeld) whenHeld->SetActive(held);
  if (whenIdle) whenIdle->SetActive(!held);
}

void AxisJoystick::OnTilted() {
  input::SetAxis(Axis::Horizontal, axis().x);
  input::SetAxis(Axis::Vertical, axis().y);
}

Event<const StickMove&>& EventJoystick::MoveStarted() {
  static Event<const StickMove&> event;
  return event;
}

Event<const StickMove&>& EventJoystick::Moved() {
  static Event<const StickMove&> event;
  return event;
}

Event<const StickMove&>& EventJoystick::MoveEnded() {
  static Event<const StickMove&> event;
  return event;
}

}  // namespace engine
