/*
 * Runs out of hit points, waits damageDelay, then bursts and deals its blast, once.
 */
#include "enemies/hazards/ExplosiveObject.h"

namespace game {

void ExplosiveObject::ApplyDamage(float damage) {
  hitPoints -= damage;
  if (hitPoints <= 0.0f && !std::exchange(detonated, true)) Run(&ExplosiveObject::Detonate);
}

float ExplosiveObject::DamageAt(float distance) const {
  // With 200 damage and a radius of 7, a victim 3.5 away takes 100.
  return explosionDamage * InverseLerp(radius, 0.0f, distance);
}

Routine ExplosiveObject::Detonate() {
  co_await Seconds(damageDelay);
  Burst(explosionSound);
  co_await Blast(radius);
}

}  // namespace game
