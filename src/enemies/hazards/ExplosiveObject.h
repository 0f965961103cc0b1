#pragma once

#include "enemies/hazards/BlastProp.h"

namespace game {

/// A prop that blows up when shot to pieces; its damage falls with distance.
class ExplosiveObject final : public BlastProp {
 public:
  float hitPoints = 100.0f;
  Sound explosionSound;

  void ApplyDamage(float damage) override;

 private:
  float DamageAt(float distance) const override;
  Routine Detonate();
};

}  // namespace game
