/*
 * Gives ammunition for the current weapon in one of three ways. Update checks every frame for an
 * empty reserve or a player within reach, while OnTriggerEnter serves boxes on contact, and
 * grenades whatever the kind of pickup. A box can also hand out the weapons in the first night
 * mission. Refills cap the reserve at maxAmmo, and the grenade count lives in the stored
 * preferences.
 */
#include "player/pickups/AmmoPickup.h"

#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"
#include "foundation/Tags.h"
#include "missions/audio/LevelSoundManager.h"
#include "missions/objectives/ObjectivesManager.h"
#include "player/character/FPSPlayer.h"
#include "player/feedback/PowerUpNotifier.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

namespace {

constexpr int kGrenadeSupply = 3;
constexpr float kReach = 1.0f;

// Leaves a message that is showing alone, as Picked would replace it.
void NotifyUnlessBusy(std::string_view term) {
  PowerUpNotifier* toast = PowerUpNotifier::Find(tags::kPowerUp);
  if (toast && !toast->isPicked) toast->Picked(term);
}

}  // namespace

void AmmoPickup::Update() {
  if (thisPower == Ammo::atHand) RefillEmptyReserve();
  if (thisPower != Ammo::powerUp || itemPicked) return;
  if (Distance(player().object().position(), object().position()) >= kReach) return;

  WeaponBehavior& weapon = inventory().Slot(GameState::GetInstance().currentWeapon);
  ammoToAdd = weapon.bulletsPerClip;
  if (weapon.full()) {
    NotifyUnlessBusy("Ammo Full!");
  } else {
    // A magazine that lacks rounds is filled without drawing on the reserve. Only when it is full
    // does the reserve grow: 80 of 100 plus a magazine of 30 gives 100.
    if (weapon.bulletsLeft < weapon.bulletsPerClip) {
      weapon.bulletsLeft = weapon.bulletsPerClip;
    } else {
      weapon.ammo = std::min(weapon.ammo + ammoToAdd, weapon.maxAmmo);
    }
    PowerUpNotifier::Notify(tags::kPowerUp, notifyText);
    PlayEffectAt(pickupSound, object().position());
  }
  if (removeOnUse) object().SetActive(false);
}

void AmmoPickup::OnTriggerEnter(Collider& other) {
  if (other.object().tag() != tags::kPlayer) return;
  if (giveGrenade) TopUpGrenades();
  if (thisPower != Ammo::ammoBox) return;

  const GameState& state = GameState::GetInstance();
  WeaponBehavior& weapon = inventory().Slot(state.currentWeapon);
  if (!weapon.full()) {
    NotifyUnlessBusy(notifyText);
    weapon.ammo = std::min(weapon.ammo + ammoToAdd, weapon.maxAmmo);
    weapon.bulletsLeft = weapon.bulletsPerClip;
    PlayEffectAt(pickupSound, object().position());
  } else if (state.currentMission == AllMissions::k_JungleNight_First &&
             !state.shouldAllowWeaponSwitch) {
    // Reached only with a full weapon; one that lacks rounds is refilled first, and the weapons
    // then take another contact.
    HandOutWeapons();
  } else {
    NotifyUnlessBusy("Ammo Full!");
  }
}

void AmmoPickup::RefillEmptyReserve() {
  WeaponBehavior& weapon = inventory().Slot(GameState::GetInstance().currentWeapon);
  // Weapons that hold no reserve are passed over, or they would count as empty in every frame.
  if (weapon.ammo > 0 || weapon.maxAmmo == 0) return;
  weapon.ammo = std::min(ammoToAdd, weapon.maxAmmo);
  NotifyUnlessBusy(notifyText);
  PlayEffectAt(pickupSound, object().position());
}

void AmmoPickup::TopUpGrenades() {
  // The count is set, not added to: 1 becomes 3, and 3 or more is left alone.
  if (prefs::GetInt(keys::kGrenades) >= kGrenadeSupply) return;
  prefs::SetInt(keys::kGrenades, kGrenadeSupply);
  inventory().UpdateGrenadeStats();
  PowerUpNotifier::Notify(kGrenadeToastTag, "Grenade Collected");
}

void AmmoPickup::HandOutWeapons() {
  // The flag also closes the branch in OnTriggerEnter that leads here.
  GameState::GetInstance().shouldAllowWeaponSwitch = true;
  inventory().SelectWeaponPrimary();
  PowerUpNotifier::Notify(tags::kPowerUp, "Weapons Equipped!");

  const auto& objectives = ObjectivesManager::instance;
  if (objectives) objectives->ObjectiveCompleted(0);
  if (Object* marker = scene::FindWithTag(tags::kCheckpoint)) marker->Destroy();
  if (LevelSoundManager::instance) LevelSoundManager::instance->PlayLevelAVoiceOver(1, 1.0f);
  if (!objectives) return;
  objectives->ObjectiveCompleted(0);
  // Row 1 exists only from two objectives on.
  if (objectives->missionObjectives.size() >= 2) objectives->AnnounceRow(1, 3.0f);
}

}  // namespace game
