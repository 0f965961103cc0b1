/*
 * Fixes a rocket's direction when the shot is ordered, then launches it from a routine after the
 * wait, so a target that moves meanwhile is not followed.
 */
#include "enemies/weapons/BazookaFire.h"

#include "enemies/soldiers/SoldierAI.h"
#include "enemies/weapons/EnemyGun.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

/// A rocket strays as if the player were this many times as wide.
constexpr float kSpreadWidths = 4.0f;

}  // namespace

float BazookaFire::CalculateInaccuracy() const {
  const SoldierAI* soldier = object().Get<SoldierAI>();
  // Anyone but a soldier hunting the player, with a target, aims exactly.
  if (accuracy >= 100.0f || !soldier || !soldier->huntsPlayer() || !soldier->target) return 0.0f;
  return DrawSpread(*soldier->target, accuracy, kSpreadWidths);
}

void BazookaFire::FireBazooka(Vec3 aimPoint, const Object& launcher, float wait) {
  Run(&BazookaFire::Launch, aimPoint + kRight * CalculateInaccuracy() - launcher.position(), wait);
}

Routine BazookaFire::Launch(Vec3 direction, float wait) {
  co_await Seconds(wait);
  Object& rocket = Instantiate(bulletPrefab, firePosition->position(), LookRotation(direction));
  // The direction is not normalised, so a target twice as far away gives twice the push.
  rocket.Require<RigidBody>().AddForce(direction * time::Delta() * force, ForceMode::Impulse);
}

}  // namespace game
