#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

/// A switch that each tap flips.
class Toggle final : public Control {
 public:
  /// Shown in one state each; both are optional.
  Handle<Object> whenOn;
  Handle<Object> whenOff;
  Event<bool> onChange;
  /// Only when the player flips it, after onChange.
  Event<> onClick;

  bool isOn() const { return on_; }
  /// Raises onChange if that is a new state.
  void SetOn(bool on);
  void SetOnQuietly(bool on);

 private:
  void Awake() override { SetOnQuietly(on_); }
  void OnClick() override;

  bool on_ = false;
};

}  // namespace engine
