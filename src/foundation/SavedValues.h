#pragma once

#include <string_view>

#include "foundation/state/Enumerations.h"

/// Saved numbers that more than one folder reads as a choice, each checked against what it may be.
/// A value out of range reads as that of a fresh save, with one warning.
namespace game::saved {

/// An equipped weapon, under keys::kPrimaryWeapon or keys::kSecondaryWeapon.
AllGuns Gun(std::string_view key, AllGuns fallback);
/// keys::kCurrentLevel: the running mission's 1-based position in the mission list, 0 before the
/// first mission is launched.
int CurrentLevel();
/// keys::WeaponLevel of the weapon of that name: 0 before it is bought, 1 after, one more for each
/// upgrade or daily reward of it.
int WeaponLevel(std::string_view weapon);
/// A grenade or armour level, 1 up to `highest`.
int UpgradeLevel(std::string_view key, int highest);
/// keys::kMissionsCompleted, 0 up to the number of campaign missions.
int MissionsCompleted();
/// keys::kMissionsCompletedLegendary, the same in Legendary.
int MissionsCompletedLegendary();

}  // namespace game::saved
