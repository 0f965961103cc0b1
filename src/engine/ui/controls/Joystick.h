#pragma once

#include <string>

#include "engine/ui/controls/Control.h"

namespace engine {

/// An on-screen stick; its frame is the area in which a thumb can take it.
class Joystick : public Control {
 public:
  /// A direct child with its pivot in the middle, and that one's child.
  Handle<Frame> base;
  Handle<Frame> knob;
  /// Units from the centre to full tilt.
  float radius = 80.0f;
  /// The base jumps to where the thumb lands, and goes back when it lifts.
  bool floating = false;
  /// Optional: shown only while a thumb is on the stick, and only while none is.
  Handle<Object> whenHeld;
  Handle<Object> whenIdle;

  /// No longer than 1.
  Vec2 axis() const { return axis_; }
  bool held() const { return held_; }

 private:
  virtual void OnTaken() {}
  /// In every frame in which it is held.
  virtual void OnTilted() = 0;
  /// Also when it is hidden while held.
  virtual void OnLetGo() = 0;

  void Awake() override { SetHeld(false); }
  void OnDisable() override { OnRelease(); }
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease() override;
  bool KeepsDrags() const override { return true; }
  void Take();
  void SetHeld(bool held);

  Vec2 axis_;
  Vec2 center_;
  Vec2 restPosition_;
  bool held_ = false;
};

/// The polled kind: it sets Axis::Horizontal and Axis::Vertical.
class AxisJoystick final : public Joystick {
 private:
  void OnTilted() override;
  void OnLetGo() override { OnTilted(); }
};

/// What an EventJoystick reports.
struct StickMove {
  std::string name;  ///< Of the stick's object.
  Vec2 axis;
};

/// The reporting kind. Its events are shared by all such sticks.
class EventJoystick final : public Joystick {
 public:
  static Event<const StickMove&>& MoveStarted();
  /// In every frame in which a stick is held.
  static Event<const StickMove&>& Moved();
  static Event<const StickMove&>& MoveEnded();

 private:
  void OnTaken() override { MoveStarted().Raise({object().name(), axis()}); }
  void OnTilted() override { Moved().Raise({object().name(), axis()}); }
  void OnLetGo() override { MoveEnded().Raise({object().name(), axis()}); }
};

}  // namespace engine
