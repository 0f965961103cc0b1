#pragma once

#include "foundation/Common.h"

namespace game {

/// Passes each new health value on to the HUDs.
class HealthText final : public Component {
 public:
  float healthGui = 0.0f;

 private:
  void Update() override;

  float oldHealthGui = -512.0f;
};

}  // namespace game
