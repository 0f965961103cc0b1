#pragma once

#include "player/RigPart.h"

namespace game {

/// Turns the camera's holder by the look axes and the weapon's climb. It is an offset within the
/// view rig, which the touch look turns.
class SmoothMouseLook final : public RigPart {
 public:
  float sensitivity = 4.0f;
  /// As aiming leaves it.
  float sensitivityAmt = 4.0f;
  float smoothSpeed = 0.35f;
  float minimumX = -360.0f;
  float maximumX = 360.0f;
  float minimumY = -85.0f;
  float maximumY = 85.0f;

  // Degrees right and up.
  float rotationX = 0.0f;
  float rotationY = 0.0f;
  float recoilX = 0.0f;
  float recoilY = 0.0f;
  /// The pitch, recoil included.
  float inputY = 0.0f;

  int priority() const override { return order::kRecoil; }

 private:
  void Start() override;
  void Update() override;

  Quat originalRotation;
};

}  // namespace game
