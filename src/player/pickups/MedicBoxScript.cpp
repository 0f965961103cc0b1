/*
 * Heals a player who touches the box and then removes it if removeOnUse is set, but leaves it in
 * place while the player's health is full.
 */
#include "player/pickups/MedicBoxScript.h"

#include "foundation/Tags.h"
#include "player/character/FPSPlayer.h"
#include "player/feedback/PowerUpNotifier.h"

namespace game {

void MedicBoxScript::OnTriggerEnter(Collider& other) {
  FPSPlayer* player = other.object().Get<FPSPlayer>();
  if (!player) return;
  if (player->hitPoints >= player->maximumHitPoints) {
    PowerUpNotifier::Notify(tags::kPowerUp, "Health Full!");
    return;
  }
  PowerUpNotifier::Notify(tags::kPowerUp, notifyText);
  player->HealPlayer(healthToAdd);
  // Comes before Destroy, since it needs the box's position.
  PlayEffectAt(pickupSound, object().position());
  if (removeOnUse) object().Destroy();
}

}  // namespace game
