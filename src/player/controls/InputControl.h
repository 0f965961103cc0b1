#pragma once

#include "player/RigPart.h"

namespace game {

/// What the player asks for this frame. The on-screen buttons and a few keys fill it in, and the
/// rest of the rig reads it.
class InputControl final : public RigPart {
 public:
  /// The fire button, a fire key or the auto-fire lock; worked out anew each frame.
  bool fireHold = false;
  bool fireButtonDown = false;
  bool zoomHold = false;
  bool reloadPress = false;
  bool jumpPress = false;
  bool sprintHold = false;
  bool grenadePress = false;
  bool nightPress = false;
  /// Above 0 asks for the next weapon.
  float mouseWheel = 0.0f;

  // The rig obeys these too, though no control is bound to them.
  bool jumpHold = false;
  bool crouchHold = false;
  bool proneHold = false;
  bool leanLeftHold = false;
  bool leanRightHold = false;
  bool useHold = false;
  bool bulletTimePress = false;
  bool pausePress = false;
  bool restartHold = false;
  bool exitHold = false;
  float moveX = 0.0f;
  float moveY = 0.0f;
  float lookX = 0.0f;
  float lookY = 0.0f;

  // The handlers of the on-screen buttons, in pairs of press and release.
  void FireDown() { fireButtonDown = true; }
  void FireUp() { fireButtonDown = false; }
  void ZoomDown() { zoomHold = true; }
  void ZoomUp() { zoomHold = false; }
  void JumpDown() { jumpPress = true; }
  void JumpUp() { jumpPress = false; }
  void GrenadeThrow() { grenadePress = true; }
  void GrenadeThrowDown() { grenadePress = false; }
  void NightVisionYes() { nightPress = true; }
  void NightVisionNo() { nightPress = false; }
  void SwitchDown() { mouseWheel = 0.1f; }
  void SwitchUp() { mouseWheel = 0.0f; }
  void ReloadDown() { reloadPress = true; }
  void ReloadUp() { reloadPress = false; }

  int priority() const override { return order::kControls; }

 private:
  void Update() override;
  void ReadKeys();
};

}  // namespace game
