/*
 * Creates a grenade at the shoot point and sets its flight, fuse and damage, leaving the throw
 * itself to its GrenadeScript.
 */
#include "enemies/weapons/GrenadeThrow.h"

#include "player/explosions/GrenadeScript.h"

namespace game {
namespace {

constexpr float kShortestThrow = 5.0f;
constexpr float kForcePerMetre = 40.0f;
constexpr float kFuse = 4.0f;

}  // namespace

void GrenadeThrow::ThrowGrenade(const Object& target, float radius, float damageMultiplier) {
  log::Info("***Throwing Grenade***");
  const Vec3 hand = shootPointObject->position();
  const float distance = Distance(hand, target.position());
  if (distance <= kShortestThrow) return;

  auto& grenade =
      Instantiate(GrenadeObject, hand, shootPointObject->rotation()).Require<GrenadeScript>();
  grenade.player = shootPointObject;
  grenade.forceDirection = shootPointObject->forward();
  grenade.radius = radius;
  grenade.isEnemyGrenade = true;
  // Force grows with distance, and with the target's height above the hand: at 10 m, a target 1 m
  // higher takes 10 * (1 + 40) = 410, one 1 m lower 390.
  grenade.force = distance * (target.position().y - hand.y + kForcePerMetre);
  grenade.explodeTimer = kFuse;
  grenade.grenade = true;
  grenade.damageMultiplier = damageMultiplier;
}

}  // namespace game
