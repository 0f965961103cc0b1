/*
 * Converts between a member of the reward ladder and the weapon and level it stands for. Both
 * directions are plain arithmetic, which holds only while the weapon members are consecutive, four
 * to a weapon, in the order of kLadderWeapons.
 */
#include "ads/rewards/RewardsEnum.h"

#include <array>

namespace game {
namespace {

/// In the order of their members.
constexpr std::array kLadderWeapons{
    AllGuns::M1911S,   AllGuns::Sniper, AllGuns::M4_3,      AllGuns::Shotgun, AllGuns::AK47,
    AllGuns::Sniper_1, AllGuns::M4,     AllGuns::Shotgun_1, AllGuns::AK47_2,  AllGuns::Sniper_2};
/// The weapon and its three upgrades.
constexpr int kMembersPerWeapon = 4;
constexpr int kFirstWeapon = static_cast<int>(RewardsEnum::M1911S);

// Ties the table's length to the enum: 1 + 4 * 10 - 1 = 40.
static_assert(static_cast<int>(RewardsEnum::Sniper_2Upgrade3) ==
              kFirstWeapon + kMembersPerWeapon * static_cast<int>(kLadderWeapons.size()) - 1);
static_assert(static_cast<int>(RewardsEnum::Gernade) == 41);
static_assert(static_cast<int>(RewardsEnum::Armor) == 42);

}  // namespace

std::optional<RewardsEnum> RewardFor(AllGuns weapon, int upgrade) {
  if (upgrade < 0 || upgrade >= kMembersPerWeapon) return std::nullopt;
  for (size_t i = 0; i < kLadderWeapons.size(); ++i) {
    if (kLadderWeapons[i] != weapon) continue;
    // AK47 is at 4 in the table, so its second upgrade is 1 + 4 * 4 + 2 = 19.
    return static_cast<RewardsEnum>(kFirstWeapon + kMembersPerWeapon * static_cast<int>(i) +
                                    upgrade);
  }
  return std::nullopt;
}

std::optional<WeaponReward> WeaponOf(RewardsEnum reward) {
  const int index = static_cast<int>(reward) - kFirstWeapon;
  if (index < 0 || index >= kMembersPerWeapon * static_cast<int>(kLadderWeapons.size())) {
    return std::nullopt;
  }
  // The way back: 19 has index 18, where 18 / 4 = 4 finds AK47 and 18 % 4 = 2 is the level.
  return WeaponReward{kLadderWeapons[index / kMembersPerWeapon], index % kMembersPerWeapon};
}

}  // namespace game
