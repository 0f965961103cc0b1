#pragma once

#include "player/RigPart.h"

namespace game {

class CharacterMotor;

/// Turns the view rig by the look finger's drag.
class FPSController final : public RigPart {
 public:
  /// The camera that bobs with the rig's own speed; the first below the rig unless set.
  Handle<Object> FPSCamera;
  float sensitivityXMult = 1.0f;
  float sensitivityYMult = 1.0f;
  float minimumX = -360.0f;
  float maximumX = 360.0f;
  float minimumY = -60.0f;
  float maximumY = 60.0f;
  float delayMouse = 3.0f;
  /// A slow, random drift of the view.
  bool Noise = false;
  float noiseX = 0.1f;
  float noiseY = 0.1f;

  /// Degrees right and up from the heading that the mission began with.
  float rotationX = 0.0f;
  float rotationY = 0.0f;
  Vec2 mouseDirection;
  /// Eases towards the drag, whatever the frame time, rather than following a finger.
  bool mouseUsed = true;

  void Aim(Vec2 direction, bool mUsed);
  void Holdbreath(float value) { breathHolderValtarget = value; }
  void Stun(float degrees) { stunY = degrees; }
  void Boost(float factor);
  void Move(Vec3 direction);
  void Jump(bool held);
  void CameraForceRotation(Vec3 angles) { localCameraRotationOffset = angles; }
  void HideGun(bool shown);

  /// Degrees a second for each pixel of drag, as zooming and firing leave it.
  float Sensitivity() const;

  int priority() const override { return order::kLook; }

 private:
  void Start() override;
  void Update() override;
  void PhysicsUpdate() override;
  Vec2 Jitter();
  void Turn(Vec2 jitter);

  Handle<CharacterMotor> motor;
  Quat originalRotation;
  Vec2 noisedelta;
  float stunY = 0.0f;
  float breathHolderValtarget = 1.0f;
  float breathHolderVal = 1.0f;
  Vec3 localCameraPositionTemp;
  Quat localCameraRotationTemp;
  Vec3 localCameraRotationOffset;
};

}  // namespace game
