/*
 * Keeps the purchase flags in the stored preferences and the medal balance in step between those
 * and the running statistics.
 */
#include "menus/legacy/OlderShopKeys.h"

#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"

namespace game::olderShop {

std::string WeaponKey(int card) { return fmt::format("weapon{}", card); }
bool Owned(int card) { return prefs::GetInt(WeaponKey(card)) == 1; }
void SetOwned(int card) { prefs::SetInt(WeaponKey(card), 1); }

// The statistics' figure wins while their manager exists; the stored balance stands in without it.
int Medals() {
  return GameStatisticsManager::instance ? GameStatisticsManager::instance->totalMedals
                                         : prefs::GetInt(keys::kTotalMedals);
}

void SetMedals(int medals) {
  prefs::SetInt(keys::kTotalMedals, medals);
  if (GameStatisticsManager::instance) {
    GameStatisticsManager::instance->totalMedals = prefs::GetInt(keys::kTotalMedals);
  }
}

}  // namespace game::olderShop
