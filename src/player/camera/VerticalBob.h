#pragma once

#include "player/RigPart.h"

namespace game {

/// Gives the camera its height, bobs and nods it with the walk, and times the footsteps.
class VerticalBob final : public RigPart {
 public:
  // Written by the weapon pose. The amounts are in proportion to the frame time.
  float bobbingSpeed = 0.0f;
  float bobbingAmount = 0.0f;
  float pitchingAmount = 0.0f;
  float yawingAmount = 0.0f;
  float rollingAmount = 0.0f;

  float translateChange = 0.0f;

  int priority() const override { return order::kBob; }

 private:
  void Start() override;
  void Update() override;
  void Advance();

  float timer = 0.0f;
  float timerRoll = 0.0f;
  float dampOrg = 0.0f;
  float dampVelocity = 0.0f;
  Vec3 dampVelocity2;
};

}  // namespace game
