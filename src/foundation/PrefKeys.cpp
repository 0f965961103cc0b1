/*
 * Builds the preference keys that carry a name or a number by putting the argument, unchanged,
 * into fixed text. Writer and reader must pass the same argument, since another spelling or case
 * makes another key.
 */
#include "foundation/PrefKeys.h"

#include <fmt/core.h>

namespace game::keys {

std::string WeaponLevel(std::string_view weapon) { return fmt::format("WeaponLevel{}", weapon); }

std::string WeaponPurchased(std::string_view weapon) {
  return fmt::format("WeaponPurchased{}", weapon);
}

std::string SkinPurchased(std::string_view weapon) {
  return fmt::format("SkinPurchased{}", weapon);
}

std::string IsCustomSkinned(std::string_view weapon) {
  return fmt::format("isCustomSkinned{}", weapon);
}

std::string GunUnlock(int number) { return fmt::format("gun{}Unlock", number); }

// Nothing separates the two parts: mode "Heroic" and mission 3 give "rewardsHeroic3".
std::string Rewards(std::string_view mode, int mission) {
  return fmt::format("rewards{}{}", mode, mission);
}

std::string MissionUnlocked(int sequenceNumber) {
  return fmt::format("MissionUnlockedNumber{}", sequenceNumber);
}

std::string CampaignCompleted(int campaign) { return fmt::format("campaign{}Completed", campaign); }

}  // namespace game::keys
