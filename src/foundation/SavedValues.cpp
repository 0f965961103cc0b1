#include "foundation/SavedValues.h"

#include "engine/storage/PrefsRange.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/tables/MissionDetails.h"

namespace game::saved {

AllGuns Gun(std::string_view key, AllGuns fallback) {
  constexpr int kLast = NumberOf(AllGuns::M1911S);
  return static_cast<AllGuns>(prefs::GetIntWithin(key, 0, kLast, NumberOf(fallback)));
}

int CurrentLevel() {
  const int missions = static_cast<int>(MissionDetails::GetInstance().missionsList.size());
  return prefs::GetIntWithin(keys::kCurrentLevel, 0, missions, 0);
}

int WeaponLevel(std::string_view weapon) {
  // Far past what upgrades and daily rewards give in a lifetime, and short of overflowing the
  // figures that grow with the level.
  constexpr int kHighest = 1000;
  return prefs::GetIntWithin(keys::WeaponLevel(weapon), 0, kHighest, 0);
}

int UpgradeLevel(std::string_view key, int highest) {
  return prefs::GetIntWithin(key, 1, highest, 1);
}

int MissionsCompleted() {
  return prefs::GetIntWithin(keys::kMissionsCompleted, 0, kCampaignMissions, 0);
}

int MissionsCompletedLegendary() {
  return prefs::GetIntWithin(keys::kMissionsCompletedLegendary, 0, kCampaignMissions, 0);
}

}  // namespace game::saved
