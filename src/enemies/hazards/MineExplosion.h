#pragma once

#include "enemies/hazards/BlastProp.h"
#include "engine/physics/Contacts.h"

namespace game {

/// A proximity mine. A child with a sphere trigger carries a second one, which only senses.
class MineExplosion final : public BlastProp, public TriggerListener {
 public:
  Sound explosionFX;
  Sound beepFx;
  bool isRadiusCollider = false;
  LayerMask initPosMask = 0;  ///< The ground that it settles on.
  bool triggered = false;     ///< Set off by someone coming near.

  /// Any amount sets it off.
  void ApplyDamage(float damage) override;
  void AlignToGround();
  void OnTriggerEnter(Collider& other) override;

 private:
  void Start() override;
  float DamageAt(float /*distance*/) const override { return explosionDamage; }
  Routine Detonate();
};

}  // namespace game
