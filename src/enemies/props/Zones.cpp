/*
 * Hurts, kills or removes what enters a trigger volume. AsPlayer accepts just a collider whose own
 * object has both the player's tag and FPSPlayer, so his other colliders don't count as him.
 */
#include "enemies/props/Zones.h"

#include "enemies/damage/CharacterDamage.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "player/Sounds.h"
#include "player/character/FPSPlayer.h"

namespace game {
namespace {

FPSPlayer* AsPlayer(const Collider& collider) {
  return collider.object().tag() == tags::kPlayer ? collider.object().Get<FPSPlayer>() : nullptr;
}

void Crush(FPSPlayer& player) { player.ApplyDamage(player.maximumHitPoints + 1.0f, false); }

}  // namespace

void DamageZone::OnTriggerStay(Collider& other) {
  // One timer serves everyone inside: with a delay of 1.75, whoever is hurt first spares the
  // others for that long.
  if (time::Now() <= damageTime_) return;
  auto* soldier = other.object().layer() == layers::kEnemyBody
                      ? other.object().GetInParents<CharacterDamage>()
                      : nullptr;
  if (FPSPlayer* player = AsPlayer(other)) {
    player->ApplyDamage(damage, false);
  } else if (soldier) {
    soldier->ApplyDamage(damage, kZero, object().position(), false);
  } else {
    // Anything else leaves the timer alone.
    return;
  }
  damageTime_ = time::Now() + delay;
}

void InstantDeathCollider::OnTriggerEnter(Collider& other) {
  if (FPSPlayer* player = AsPlayer(other)) {
    Crush(*player);
  } else if (other.attachedBody() && !other.object().GetInParents<FPSPlayer>()) {
    // The parent check above spares bodies that belong to the player.
    other.object().Destroy();
  }
}

void ElevatorCrushCollider::OnTriggerEnter(Collider& other) {
  FPSPlayer* player = AsPlayer(other);
  // The player is tested first, so that nothing else uses up the one crush.
  if (!player || std::exchange(crushed_, true)) return;
  Crush(*player);
  PlayEffectAt(squishSnd, player->object().position(), 0.75f);
}

}  // namespace game
