#pragma once

#include "foundation/Common.h"

namespace game {

/// Drifts forward for two real seconds, and is gone.
class Bullet final : public Component {
 private:
  void Start() override { startTime_ = time::RealNow(); }
  void Update() override;

  float startTime_ = 0.0f;
};

}  // namespace game
