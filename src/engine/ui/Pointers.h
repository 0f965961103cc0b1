#pragma once

#include <array>

#include "engine/input/Input.h"
#include "engine/ui/controls/ColliderButton.h"
#include "engine/ui/controls/Control.h"

namespace engine::ui {

/// The control that takes the touches which an object catches: its own, or the nearest above.
Control* ControlOf(const Object* object);

/// Follows each finger from landing to lifting, and tells the control under it.
class Pointers {
 public:
  static Pointers& Get();

  void Update();
  /// Only the picture shows what the mouse is over, so this waits until one is drawn.
  void FindHovered();

  const Control* hovered() const { return hovered_.get(); }
  Vec2 LandingOf(int touchId) const { return grips_[touchId].landing; }

 private:
  struct Grip {
    Vec2 landing;
    Handle<Object> landedOn;
    Handle<Control> control;
    Handle<ColliderButton> collider;
  };

  void Land(Grip& grip, Vec2 point);
  void Drag(Grip& grip, Vec2 point);
  void Lift(Grip& grip, const Touch& touch);
  void PassToScrollView(Grip& grip, Vec2 point);
  static void Press(Grip& grip, Control& control, Vec2 point);
  static void Release(Grip& grip);

  std::array<Grip, input::kMaxTouches> grips_;
  Handle<Control> hovered_;
};

}  // namespace engine::ui
