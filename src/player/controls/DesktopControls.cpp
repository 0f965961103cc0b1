#include "player/controls/DesktopControls.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "player/MissionStatus.h"
#include "player/controls/NeedsPointer.h"
#include "player/controls/PlayerMovement.h"
#include "player/look/FPSInputController.h"

namespace game {

namespace {

/// With the default sensitivity, a pixel of mouse movement turns the view by 0.12 degrees.
constexpr float kDragPerPixel = 0.0375f;
/// Short of a sprint.
constexpr float kWalkingTilt = 0.8f;
/// Zooming is decided in physics steps, and a quick click could fall between two.
constexpr float kShortestPress = 2.0f * time::kPhysicsStep;

bool Usable(Handle<Button> button) { return button && button->usable(); }

}  // namespace

void DesktopControls::OnEnable() {
  app::Ticked().Add(*this, &DesktopControls::FreePointerWhileHeld);
}

void DesktopControls::OnDisable() {
  app::Ticked().Remove(*this);
  input::CapturePointer(false);
}

// No component updates under a video or an ad.
void DesktopControls::FreePointerWhileHeld() {
  if (app::Held()) input::CapturePointer(false);
}

bool DesktopControls::WantsPointer() {
  return !status::Playing() || status::Failed() || time::Scale() <= 0.0f ||
         status::ReviveOfferShown() || NeedsPointer::Any() || input::KeyHeld(Key::Tab);
}

void DesktopControls::Update() {
  Work(fire_, fireButton);
  Work(zoom_, zoomButton);
  Look();
  Walk();
  if (input::KeyUp(Key::Escape)) PauseOrResume();
  input::CapturePointer(!WantsPointer());
}

void DesktopControls::Work(Hold& hold, Handle<Button> button) {
  const bool down = input::PointerCaptured() && input::KeyHeld(hold.key);
  if (hold.held && !down && time::RealNow() > hold.pressedAt + kShortestPress) {
    std::exchange(hold.held, nullptr)->onRelease.Raise();
  } else if (!hold.held && down && input::KeyDown(hold.key) && Usable(button)) {
    hold.held = button;
    hold.pressedAt = time::RealNow();
    button->onPress.Raise();
  }
}

// The look multiplies a drag by the frame time, which a mouse must not feel.
void DesktopControls::Look() {
  const bool looking = input::PointerCaptured() && time::Delta() > 0.0f;
  const Vec2 moved = input::MouseDelta() * Vec2(1.0f, -1.0f);
  touchLook->pointerDrag = looking ? moved * (kDragPerPixel / time::Delta()) : Vec2();
}

void DesktopControls::Walk() {
  PlayerMovement& movement = playerObj->Require<PlayerMovement>();
  movement.keyboardTilt = input::KeyHeld(Key::LeftShift) ? 1.0f : kWalkingTilt;
  if (input::KeyUp(Key::LeftShift)) movement.On_JoystickMoveEnd();
}

void DesktopControls::PauseOrResume() {
  const Handle<Button> button = status::Playing() ? pauseButton : resumeButton;
  if (Usable(button) && !status::ReviveOfferShown()) button->onClick.Raise();
}

}  // namespace game
