#pragma once

#include "player/RigPart.h"

namespace game {

/// The main camera: it follows the body, adds kicks, bob and roll, and falls when the player dies.
/// Enemies find the player through its `playerObj` and `weaponObj`.
class CameraKick final : public RigPart {
 public:
  /// The weapon holder.
  Handle<Object> weaponObj;
  /// The object that the touch look turns. It is carried along with the body.
  Handle<Object> viewRig;
  std::vector<Handle<Object>> deathTransform;
  float camSmoothSpeed = 0.075f;
  float landTime = 0.35f;
  float landAmt = 20.0f;
  float deadTimer1 = 10.0f;  ///< How fast the death camera closes in.

  // Rates of turn, which the camera's clips animate.
  float CameraYawAmt = 0.0f;
  float CameraPitchAmt = 0.0f;
  float CameraRollAmt = 0.0f;
  // Written by the bobs.
  Vec3 bobAngles;
  float dampOriginX = 0.0f;
  float dampOriginY = 0.0f;
  bool dead = false;

  /// The world was moved back to the origin a moment ago.
  bool JustRecentred() const;
  /// Plays one of the camera's clips from its start.
  void PlayClip(std::string_view name, float speed = 1.0f);

  int priority() const override { return order::kCamera; }

 private:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void Follow();
  void Kick();
  void DipOnLanding();
  void FallToDeathViewpoint();
  void PlaceEye();

  std::size_t index = 0;
  Vec3 tempLerpPos;
  Vec3 dampVel;
  float lerpSpeedAmt = 0.0f;
  bool landState = false;
  float landStartTime = 0.0f;
  float landValue = 0.0f;
  /// The pose of the last picture.
  Vec3 eyePosition;
  Quat eyeRotation;
};

}  // namespace game
