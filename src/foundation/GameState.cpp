/*
 * Builds the shared state of a run and answers for weapons and texts. The first GetInstance makes
 * the object, loads the configuration and the translations, sets the starting weapons and mode,
 * and only then creates the companions, which may therefore already read all of it. The translator
 * handed to the localization code captures the instance, so the two must be taken down together,
 * as ForgetGameState does.
 */
#include "foundation/GameState.h"

#include <algorithm>
#include <memory>

#include "engine/core/Strings.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/text/Localization.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/SharedState.h"
#include "foundation/localization/QMX_CSVReader.h"
#include "foundation/tables/MissionDetails.h"
#include "foundation/tables/WeaponProperties.h"
#include "menus/achievements/AchievementsManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/booking/BookingInterface.h"

namespace game {
namespace {

using enum AllGuns;

// A gun's position is its slot number in the older shop, so reordering this list changes what
// GetGun and GetIndex answer.
constexpr std::array kOlderShopSlots{M1911,  Mp5,      AK47,      Shotgun, M4,      Sniper,
                                     AK47_2, Sniper_1, Shotgun_1, M4_3,    Sniper_2};

/// Makes the other singletons of the run, which report the launch and read their tables.
void CreateCompanions() {
  AnalyticsManager::GetInstance();
  WeaponProperties::GetInstance();
  MissionDetails::GetInstance();
  AchievementsManager::GetInstance();
  BookingInterface::GetInstance();
}

std::unique_ptr<GameState> theInstance;

}  // namespace

GameState& GameState::GetInstance() {
  if (!theInstance) {
    // Filled in after construction, because the companions may ask for the instance.
    theInstance = std::unique_ptr<GameState>(new GameState());
    theInstance->LoadGameConfigurations();
    theInstance->SelectWeapons();
    CreateCompanions();
  }
  return *theInstance;
}

void sharedState::ForgetGameState() {
  // The translator reads the instance's table.
  localization::SetTranslator({});
  // The next GetInstance builds a new object and loads the tables again.
  theInstance.reset();
}

GameState::GameState()
    : googlePlayURL(settings::Get("store.android")),
      appleAppStoreURL(settings::Get("store.ios")),
      otherURL(settings::Get("store.rate")),
      moreGamesURL_IOS(settings::Get("store.moreGames")),
      supportEmail(settings::Get("support.email")) {}

void GameState::LoadGameConfigurations() {
  // Without it every mission would be won at once, with no one to fight.
  allGamesConfiguration = plist::LoadRequired(kConfigurationResource);
  allLocalizationData = LocalizationTable(QMX_CSVReader::Read(LocalizationTable::kResource));
  localization::SetTranslator([this](std::string_view term, std::string_view language) {
    return allLocalizationData.Translate(term, language);
  });
}

void GameState::SelectWeapons() {
  primaryWeapon = saved::Gun(keys::kPrimaryWeapon, Mp5);
  secondaryWeapon = saved::Gun(keys::kSecondaryWeapon, M1911);
  // Kept as a name rather than a number, because the keys of the saved stars are built from it.
  currentGameMode = NameOf(GameMode::Heroic);
  playerWeaponsInInventory = {M1911,  Shotgun,  Mp5,       AK47, M4,      Sniper,
                              AK47_2, Sniper_1, Shotgun_1, M4_3, Sniper_2};
}

bool GameState::IsHeroic() const { return currentGameMode == NameOf(GameMode::Heroic); }

bool GameState::AutoFireValid() const { return currentWeapon != Knife && !CurrentWeaponIsSniper(); }

bool GameState::CurrentWeaponIsSniper() const {
  return currentWeapon == Sniper || currentWeapon == Sniper_1 || currentWeapon == Sniper_2;
}

// Any slot outside 0 to 10 gives the M1911, so a bad number still yields a usable gun.
AllGuns GameState::GetGun(int slot) {
  return slot >= 0 && slot < std::ssize(kOlderShopSlots) ? kOlderShopSlots[slot] : M1911;
}

// The reverse of GetGun for listed guns: M4 gives 4, and slot 4 gives M4. A gun without a slot,
// such as the Knife, gives 0 and so would come back as M1911.
int GameState::GetIndex(AllGuns gun) {
  const auto slot = std::find(kOlderShopSlots.begin(), kOlderShopSlots.end(), gun);
  return slot == kOlderShopSlots.end() ? 0 : static_cast<int>(slot - kOlderShopSlots.begin());
}

std::string GameState::GetLocalizedString(std::string_view term, std::string_view language) const {
  // A known term is its own English text, so it is returned without a lookup of the translation,
  // less its full stops: "Mission failed." becomes "Mission failed". An unknown term falls through
  // to Translate and keeps them.
  if (language == LocalizationTable::kEnglish && allLocalizationData.Find(term)) {
    return strings::Replace(term, ".", "");
  }
  return allLocalizationData.Translate(term, language);
}

std::string Localized(std::string_view term) {
  return GameState::GetInstance().GetLocalizedString(term, localization::Language());
}

}  // namespace game
