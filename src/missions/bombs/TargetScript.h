#pragma once

#include "foundation/Common.h"

namespace engine {
class Slider;
}

namespace game {

/// Something that the player protects. Each enemy hit costs it a point; its loss fails the mission.
class TargetScript final : public Component {
 public:
  Handle<Slider> healthSlider;
  float maxHealth = 1000.0f;
  float health = 1000.0f;

  void ApplyDamage();
  void FailMission();

 private:
  void Start() override;
  void Fall();
};

}  // namespace game
