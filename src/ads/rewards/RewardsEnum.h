#pragma once

#include <optional>

#include "foundation/state/Enumerations.h"

namespace game {

/// What one step of the reward ladder gives. After the medals come ten weapons, each followed by
/// its three upgrade levels, then grenades and armour; the numbers are kept as they stand.
enum class RewardsEnum {
  None = -1,
  Medals = 0,
  M1911S,
  M1911SUpgrade1,
  M1911SUpgrade2,
  M1911SUpgrade3,
  Sniper,
  SniperUpgrade1,
  SniperUpgrade2,
  SniperUpgrade3,
  M4_3,
  M4_3Upgrade1,
  M4_3Upgrade2,
  M4_3Upgrade3,
  Shotgun,
  ShotgunUpgrade1,
  ShotgunUpgrade2,
  ShotgunUpgrade3,
  AK47,
  AK47Upgrade1,
  AK47Upgrade2,
  AK47Upgrade3,
  Sniper_1,
  Sniper_1Upgrade1,
  Sniper_1Upgrade2,
  Sniper_1Upgrade3,
  M4,
  M4Upgrade1,
  M4Upgrade2,
  M4Upgrade3,
  Shotgun_1,
  Shotgun_1Upgrade1,
  Shotgun_1Upgrade2,
  Shotgun_1Upgrade3,
  AK47_2,
  AK47_2Upgrade1,
  AK47_2Upgrade2,
  AK47_2Upgrade3,
  Sniper_2,
  Sniper_2Upgrade1,
  Sniper_2Upgrade2,
  Sniper_2Upgrade3,
  Gernade,
  Armor,
};

/// A weapon that the ladder gives, or one of its upgrade levels.
struct WeaponReward {
  AllGuns weapon = AllGuns::Unarmed;
  int upgrade = 0;  ///< 0 for the weapon itself, else 1 to 3.
};

/// The weapon member, or its upgrade of that level; none for a weapon that the ladder does not
/// give, or a level that it does not name.
std::optional<RewardsEnum> RewardFor(AllGuns weapon, int upgrade = 0);
/// What a weapon member gives; none for medals, grenades, armour and nothing.
std::optional<WeaponReward> WeaponOf(RewardsEnum reward);

}  // namespace game
