#pragma once

#include <string_view>

#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"
#include "foundation/state/Enumerations.h"
#include "menus/shop/ShopKeys.h"

namespace playtest {

/// As if the first run's tutorial had been played, with the two weapons that it buys, so that every
/// item of the menu can be touched. The language is still to be chosen.
inline void SkipFirstRun() {
  using namespace game;
  for (const std::string_view done :
       {keys::kShopTutorial, keys::kTrainingDone, keys::kTutorialComplete}) {
    prefs::SetInt(done, 1);
  }
  for (const AllGuns gun : {AllGuns::Mp5, AllGuns::M1911}) {
    prefs::SetInt(keys::WeaponPurchased(NameOf(gun)), 1);
    prefs::SetInt(keys::WeaponLevel(NameOf(gun)), 1);
  }
  prefs::SetInt(keys::kPrimaryWeapon, NumberOf(AllGuns::Mp5));
  prefs::SetInt(keys::kSecondaryWeapon, NumberOf(AllGuns::M1911));
}

}  // namespace playtest
