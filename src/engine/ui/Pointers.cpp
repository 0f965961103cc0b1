/*
 * Turns the frame's touches into presses, drags, releases and clicks, with one grip for each touch
 * id. Landing picks the control, a long enough drag may hand the grip to a scroll view, and
 * lifting releases before it clicks. A control's pressed flag keeps a second finger from taking
 * it. Where the interface catches nothing, the grip holds a collider button of the scene instead.
 */
#include "engine/ui/Pointers.h"

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/ScrollView.h"

namespace engine::ui {
namespace {

/// How far a finger travels, as a share of the screen's height, before a press becomes a scroll.
constexpr float kDragThreshold = 1.0f / 60.0f;

}  // namespace

Control* ControlOf(const Object* object) {
  for (; object; object = object->parent()) {
    Control* control = object->Get<Control>();
    if (control && control->enabled()) return control;
    // The canvas's own object is still looked at, but nothing above it, so a touch does not pass
    // to a control outside its canvas.
    if (object->Get<Canvas>()) break;
  }
  return nullptr;
}

Pointers& Pointers::Get() {
  static Pointers pointers;
  return pointers;
}

void Pointers::Update() {
  for (const Touch& touch : input::Touches()) {
    Grip& grip = grips_[touch.id];
    Guarded(grip.control.get(), [&] {
      if (touch.phase == TouchPhase::Began) return Land(grip, touch.position);
      // Moving before lifting gives the control the finger's last position before its release.
      Drag(grip, touch.position);
      if (touch.lifted()) Lift(grip, touch);
    });
  }
}

void Pointers::FindHovered() {
  hovered_ = input::MouseHovers() ? ControlOf(ObjectAt(input::PointerPosition())) : nullptr;
}

void Pointers::Land(Grip& grip, Vec2 point) {
  grip = {point, ObjectAt(point)};
  Control* control = ControlOf(grip.landedOn.get());
  const bool usable = control && control->usable();
  Select(usable ? &control->object() : nullptr);
  if (usable) Press(grip, *control, point);
  // Anything that catches the touch shields the colliders behind it, even if no usable control was
  // found.
  if (grip.landedOn || app::Held()) return;

  grip.collider = ColliderButton::At(point);
  if (grip.collider) grip.collider->onPress.Raise();
}

void Pointers::Drag(Grip& grip, Vec2 point) {
  if (!grip.control || !grip.control->KeepsDrags()) PassToScrollView(grip, point);
  if (grip.control && grip.control->usable()) grip.control->OnDrag(point);
}

void Pointers::Lift(Grip& grip, const Touch& touch) {
  const Handle<Control> control = grip.control;
  const bool ended = touch.phase == TouchPhase::Ended;
  // Decided before the release, whose handlers may change what lies under the finger.
  const bool clicks =
      ended && control && control->usable() && ControlOf(ObjectAt(touch.position)) == control.get();
  Release(grip);
  if (clicks) control->OnClick();

  // The grip lets go before the handlers run.
  if (const Handle<ColliderButton> collider = std::exchange(grip.collider, nullptr)) {
    collider->onRelease.Raise();
    if (ended && collider == ColliderButton::At(touch.position)) collider->onClick.Raise();
  }
}

void Pointers::PassToScrollView(Grip& grip, Vec2 point) {
  const Vec2 travel = point - grip.landing;
  // Measured from the landing, not from the last frame: on a screen 1200 high, a press becomes a
  // scroll after 20 pixels.
  if (Length(travel) < kDragThreshold * app::ScreenSize().y) return;
  const bool vertical = std::abs(travel.y) > std::abs(travel.x);
  for (Object* object = grip.landedOn.get(); object; object = object->parent()) {
    ScrollView* view = object->Get<ScrollView>();
    if (!view || view->vertical != vertical) continue;
    // A view that runs the other way, is not usable or already shows everything is passed over, so
    // that one further out can take the drag.
    if (!view->usable() || view->visibleShare() >= 1.0f) continue;
    Release(grip);
    // The control held so far has been released and gets no click. The view is pressed at the
    // landing, and the drag that follows gives it the whole travel so far.
    return Press(grip, *view, grip.landing);
  }
}

void Pointers::Press(Grip& grip, Control& control, Vec2 point) {
  // Another finger already holds it. The grip stays without a control, so this finger cannot
  // release it either.
  if (control.pressed_) return;
  control.pressed_ = true;
  grip.control = control;
  control.OnPress(point);
}

void Pointers::Release(Grip& grip) {
  // Emptying the grip and clearing the flag first means that OnRelease finds the control no longer
  // pressed, and that each press is released once.
  const Handle<Control> control = std::exchange(grip.control, nullptr);
  if (!control) return;
  control->pressed_ = false;
  control->OnRelease();
}

}  // namespace engine::ui
