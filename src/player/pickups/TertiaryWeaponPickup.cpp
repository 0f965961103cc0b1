/*
 * Reacts to the player's touch with an effect that depends on the mission, then plays the sound
 * and destroys the pickup.
 */
#include "player/pickups/TertiaryWeaponPickup.h"

#include "foundation/Tags.h"
#include "missions/GameController.h"
#include "missions/objectives/GPSIndicator.h"
#include "missions/objectives/ObjectivesManager.h"
#include "player/weapons/PlayerWeapons.h"

namespace game {

void TertiaryWeaponPickup::OnTriggerEnter(Collider& other) {
  if (other.object().tag() != tags::kPlayer) return;
  GameState& state = GameState::GetInstance();
  // Only the first branch selects weaponType. A mission outside both changes no state here, though
  // the pickup still sounds and goes.
  if (state.currentMission == AllMissions::k_JungleNight_First) {
    state.shouldFinishLevel = true;
    inventory().SelectWeaponTertiary(weaponType);
    if (GPSIndicator::instance) GPSIndicator::instance->DisableGPSIndicator();
  } else if (state.currentMission == AllMissions::k_SeaPortCollection) {
    ObjectivesManager::instance->ObjectiveCompleted(0);
    GameController::instance->holdLastWave = false;
  }
  PlayEffectAt(pickupSound, object().position());
  object().Destroy();
}

}  // namespace game
