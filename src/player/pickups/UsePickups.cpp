/*
 * Runs the pickups taken with the use button: PickUpItem calls the subclass's Give, whose answer
 * picks the sound and decides whether the object may go. A refused item stays.
 */
#include "player/pickups/UsePickups.h"

#include "player/character/FPSPlayer.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

void UsePickup::PickUpItem() {
  const bool taken = Give();
  PlayEffectAt(taken ? pickupSound : fullSound, object().position());
  if (taken && removeOnUse) object().Destroy();
}

bool HealthPickup::Give() {
  if (player().hitPoints >= player().maximumHitPoints) return false;
  player().HealPlayer(healthToAdd);
  return true;
}

bool FoodPickup::Give() {
  // Hunger counts upwards, so zero means no need, and eating passes a negative change.
  if (player().hungerPoints <= 0.0f) return false;
  player().UpdateHunger(-hungerToRemove);
  player().HealPlayer(healthToRestore);
  return true;
}

bool DrinkPickup::Give() {
  if (player().thirstPoints <= 0.0f) return false;
  player().UpdateThirst(-thirstToRemove);
  player().HealPlayer(healthToRestore);
  return true;
}

bool WeaponPickup::Give() {
  PlayerWeapons& weapons = inventory();
  // Marks the weapon as owned and learns in the same step whether it already was.
  if (std::exchange(weapons.Slot(weaponNumber).haveWeapon, true)) return false;
  weapons.UpdateTotalWeapons();
  weapons.SelectWeapon(weaponNumber);
  return true;
}

}  // namespace game
