#pragma once

#include "player/RigPart.h"

namespace game {

/// Sways the camera from side to side in step with the walk.
class HorizontalBob final : public RigPart {
 public:
  // Written by the weapon pose. The amount is in proportion to the frame time.
  float bobbingSpeed = 0.0f;
  float bobbingAmount = 0.0f;

  float waveslice = 0.0f;
  float translateChange = 0.0f;
  /// The smoothed offset.
  float dampOrg = 0.0f;

  int priority() const override { return order::kBob; }

 private:
  void Update() override;

  float timer = 0.0f;
  float dampVelocity = 0.0f;
};

}  // namespace game
