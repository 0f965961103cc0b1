#pragma once

#include "engine/input/Key.h"
#include "player/RigPart.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class FPSInputController;

/// Works the touch controls by mouse and keys. During play the pointer is captured: its motion is
/// the look finger, and its buttons press those of the HUD.
class DesktopControls final : public RigPart {
 public:
  Handle<FPSInputController> touchLook;
  Handle<Button> fireButton;
  Handle<Button> zoomButton;
  /// Escape clicks whichever of these is on the screen.
  Handle<Button> pauseButton;
  Handle<Button> resumeButton;

  int priority() const override { return order::kDesktopControls; }

 private:
  /// A mouse button, and the button of the HUD that it is holding down.
  struct Hold {
    Key key{};
    Handle<Button> held;
    float pressedAt = 0.0f;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FreePointerWhileHeld();
  static bool WantsPointer();
  static void Work(Hold& hold, Handle<Button> button);
  void Look();
  void Walk();
  void PauseOrResume();

  Hold fire_{Key::MouseLeft};
  Hold zoom_{Key::MouseRight};
};

}  // namespace game
