#pragma once

#include "foundation/Common.h"

namespace game {

/// The health bar of the oldest HUD. It keeps a width and draws nothing.
class PlayerHealth final : public Component {
 public:
  static inline float playerhealth = 100.0f;

  float healthbarsize = 0.0f;

 private:
  void Start() override { playerhealth = 100.0f; }
  void Update() override;
};

}  // namespace game
