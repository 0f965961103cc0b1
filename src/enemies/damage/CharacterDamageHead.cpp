/*
 * Passes hits on the head to whichever damage component the root carries, trying the gunner first.
 * A hit of 40 arrives as 80.
 */
#include "enemies/damage/CharacterDamageHead.h"

#include "enemies/damage/CharacterDamage.h"
#include "enemies/emplaced/EmplacedEnemy.h"
#include "player/feedback/CanvasBloodEffects.h"

namespace game {

void CharacterDamageHead::ApplyDamage(float damage, Vec3 /*attackDir*/, Vec3 attackerPos) {
  // Doubling turns kKnifeDamage from 2499 into 4998, which the root no longer recognises as a
  // knife, so the animation has to start here.
  if (damage == kKnifeDamage && CanvasBloodEffects::instance) {
    CanvasBloodEffects::instance->PlayKnfieKillAnimation();
  }
  if (!root) return;
  if (auto* emplaced = root->Get<EmplacedEnemy>()) {
    emplaced->ApplyDamage(2.0f * damage, kZero, attackerPos, true);
  } else if (auto* body = root->Get<CharacterDamage>()) {
    body->ApplyDamage(2.0f * damage, kZero, attackerPos, true);
  }
}

}  // namespace game
