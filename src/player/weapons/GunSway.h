#pragma once

#include "player/RigPart.h"

namespace game {

/// Turns the weapon holder with the camera, lets the weapon lag behind the look, and rolls it with
/// turns, steps and leaning.
class GunSway final : public RigPart {
 public:
  /// The camera's holder, a sibling of this object.
  Handle<Object> cameraObj;
  float dampSpeed = 0.001f;
  float swayAmount = 1.0f;
  float rollSwayAmount = 1.0f;
  float walkBobYawAmount = 1.0f;
  float walkBobRollAmount = 1.0f;
  float sprintBobYawAmount = 1.0f;
  float sprintBobRollAmount = 1.0f;

  int priority() const override { return order::kSway; }

 private:
  struct Limits {
    float swingAmt;  ///< The farthest that the weapon lags.
    float swingSpeed;
    float rollSpeed;
  };

  void Start() override;
  void Update() override;
  Limits ChooseLimits() const;
  void EaseBobTurn();
  void Lag(const Limits& limits);

  /// The look's pitch and yaw, a little late, and its yaw, later still.
  Vec2 trailingAngles;
  Vec2 trailingVelocity;
  float targetRotationRoll = 0.0f;
  float rollVelocity = 0.0f;
  float localRoll = 0.0f;
  float gunBobRoll = 10.0f;
  float gunBobYaw = 16.0f;
};

}  // namespace game
