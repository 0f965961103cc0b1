#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

/// A control to tap or to hold.
class Button final : public Control {
 public:
  Button() {
    pressedTint = {0.78f, 0.78f, 0.78f};
    pressedScale = 0.96f;
  }

  Event<> onClick;
  Event<> onPress;
  /// Follows every press, even if the button was hidden or disabled while held.
  Event<> onRelease;

 private:
  void OnPress(Vec2 /*point*/) override { onPress.Raise(); }
  void OnRelease() override { onRelease.Raise(); }
  void OnClick() override { onClick.Raise(); }
};

}  // namespace engine
