// Opening and closing the hub's screens, with the banner that goes with each.
#include "ads/AdsManager_QMX.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "menus/achievements/AchievementsManager.h"
#include "menus/hub/GUIManager.h"
#include "menus/hub/HubPanels.h"
#include "menus/map/LevelManager.h"
#include "menus/shop/ShopManagerNew.h"
#include "menus/tutorial/Tutorial.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/tournament/TournamentManager.h"

namespace game {
namespace {

using hub::HideBanner;
using hub::SetShown;
using hub::ShowBanner;
using hub::Shown;

/// A screen's way out, when it has one.
constexpr float kCloseSeconds = 1.0f;
constexpr int kSelectMissionsStep = 9;

}  // namespace

// The hub's screens share this one banner. Several of the closing methods hide it, so a screen
// that wants it must ask after the others have been closed.
void hub::ShowBanner() {
  if (AdsManager_QMX* ads = AdsManager_QMX::_instance.get()) {
    ads->Show_AdmobBanner_TopCenterAt(AdPosition::Top);
  }
}

void hub::HideBanner() {
  if (AdsManager_QMX* ads = AdsManager_QMX::_instance.get()) ads->Hide_AdmobBanner_TopCenter();
}

// The panels are switched directly, not through their closing methods, so the map is not reset and
// the banner is left as it is.
void GUIManager::ShowMainMenu() {
  SetShown(soldierImage, true);
  SetShown(mainGui, true);
  for (const Handle<Object>* panel :
       {&splash, &mapGui, &mapGuiWorld, &Settingobject, &gunpannelGui}) {
    SetShown(*panel, false);
  }
  if (TournamentManager* tournaments = TournamentManager::instance.get()) {
    tournaments->CheckTournamentsAndShowButton();
  }
}

// The name is taken by value because the routine may pause and go on after its caller has
// returned, when a reference could point to a string that is gone.
Routine GUIManager::ShowMenuButton(std::string strBtn) {
  if (Shown(mapGui)) {
    HideMenuRevAnim("map");
  } else if (Shown(gunpannelGui)) {
    HideMenuRevAnim("gun");
    co_await Seconds(kCloseSeconds);
  } else if (Shown(Settingobject)) {
    HideSettings();
    co_await Seconds(kCloseSeconds);
  }
  ShowMenu(strBtn);
}

// Only "setting" closes anything here; the map and the shop are closed by ShowMenu when another
// screen opens.
void GUIManager::HideMenuRevAnim(std::string_view strBtn) {
  if (strBtn == "setting") HideSettings();
}

// Opens one of four screens and closes the other three, so no two of them stay up together.
void GUIManager::ShowMenu(const std::string& strBtn) {
  if (strBtn == "map") {
    SetShown(mapGui, true);
    SetShown(mapGuiWorld, true);
    hideWeapons();
    HideStatsGui();
    HideSettings();
  } else if (strBtn == "gun") {
    if (auto* shop = object().Get<ShopManagerNew>()) shop->ShowShopMenu();
    HideSettings();
    HideMapGui();
    HideStatsGui();
  } else if (strBtn == "setting") {
    SetShown(Settingobject, true);
    HideMapGui();
    hideWeapons();
    HideStatsGui();
  } else if (strBtn == "stats") {
    SetShown(statsGui, true);
    HideMapGui();
    hideWeapons();
    HideSettings();
  } else {
    // An unknown name leaves before the main panel is hidden; otherwise the player would face an
    // empty hub.
    return;
  }
  SetShown(mainGui, false);
  // This has to be last, because HideMapGui and HideSettings above both hide the banner.
  if (strBtn == "stats") ShowBanner();
}

void GUIManager::ShowMapGui() {
  if (LevelManager* map = LevelManager::instance.get()) {
    map->CalculateAndShowStars();
    map->CalculateAndShowStarsLegendary();
  }
  ShowBanner();
  // This only starts the routine. If the shop or the settings are open the map appears a second
  // later, while the tutorial lines below run at once.
  Run(&GUIManager::ShowMenuButton, std::string("map"));
  // The tutorial step is reported on the first visit to the map only; the flag set below ends
  // later visits here.
  if (prefs::GetInt(keys::kTutorialComplete) == 1) return;
  AnalyticsManager::GetInstance().FunnelTutorialWithStep(kSelectMissionsStep, "select_missions");
  prefs::SetInt(keys::kTutorialComplete, 1);
  if (auto* tutorial = object().Get<Tutorial>()) tutorial->isCompleteTutorialDone();
}

void GUIManager::BackFromMapGui() {
  LevelManager* map = LevelManager::instance.get();
  // Going back takes two steps: from a chapter's missions to the chapters, and from there to the
  // main menu.
  if (map && map->chapterSelected) return map->OpenChapterSelection();
  SetShown(soldierImage, true);
  SetShown(mainGui, true);
  HideMapGui();
  HideBanner();
}

// ShowMenu calls this for each other screen it opens, whether or not the map is up, so the map's
// Reset must bear being called while it is closed.
void GUIManager::HideMapGui() {
  HideBanner();
  SetShown(mapGui, false);
  SetShown(mapGuiWorld, false);
  if (LevelManager* map = LevelManager::instance.get()) map->Reset();
}

void GUIManager::showWeapons() {
  auto* shop = object().Get<ShopManagerNew>();
  // Only the first opening moves the shop's tutorial on; a later state is not set back.
  if (shop && shop->tutorialState == ShopManagerNew::TutorialState::not_started) {
    shop->UpdateTutorialStateTo(ShopManagerNew::TutorialState::shop_opened);
  }
  Run(&GUIManager::ShowMenuButton, std::string("gun"));
}

void GUIManager::BackFromWeapons() {
  auto* shop = object().Get<ShopManagerNew>();
  // Until its tutorial has reached shop_closed the shop cannot be left, and the back key does
  // nothing there either.
  if (shop && shop->tutorialState != ShopManagerNew::TutorialState::shop_closed) return;
  SetShown(mainGui, true);
  SetShown(weaponBuyPopup, false);
  SetShown(weaponUpgradePopup, false);
  if (shop) {
    SetShown(shop->notEnoughMedals, false);
    // A grenade or armour upgrade left open must not be paid for by the next Buy.
    shop->upgradingGrenade = false;
  }
  hideWeapons();
}

void GUIManager::hideWeapons() {
  if (auto* shop = object().Get<ShopManagerNew>()) shop->HideShopMenu();
}

void GUIManager::ShowStatsGui() { Run(&GUIManager::ShowMenuButton, std::string("stats")); }

void GUIManager::BackFromStatsGui() {
  SetShown(mainGui, true);
  HideStatsGui();
}

void GUIManager::HideStatsGui() {
  HideBanner();
  SetShown(statsGui, false);
}

void GUIManager::ShowSetting() {
  ShowBanner();
  if (AdsManager_QMX* ads = AdsManager_QMX::_instance.get()) ads->Show_AdmobStaticInterstitial();
  // Read before anything changes, because the same button opens and closes the settings. The main
  // panel takes the opposite state.
  const bool open = Shown(Settingobject);
  SetShown(Settingobject, !open);
  SetShown(mainGui, open);
}

void GUIManager::BackFromSettings() {
  // The languages lie inside the settings, so the first step back returns to the settings panel
  // and the second to the main menu.
  if (Shown(LanguagesPanel)) {
    SetShown(LanguagesPanel, false);
    SetShown(Settingspanel, true);
    return;
  }
  SetShown(mainGui, true);
  HideSettings();
}

void GUIManager::HideSettings() {
  HideBanner();
  SetShown(Settingobject, false);
}

void GUIManager::ShowAchievements() {
  SetShown(achievements, true);
  SetShown(mainGui, false);
  ShowBanner();
}

// The main panel stays up under the dialogue, so HideQuitDialogue has nothing to bring back.
void GUIManager::ShowQuitDialogue() {
  ShowBanner();
  SetShown(quitMenuObj, true);
}

void GUIManager::HideQuitDialogue() {
  HideBanner();
  SetShown(quitMenuObj, false);
}

// Leaves the banner alone, since ShowSocialDialogue does not ask for one.
void GUIManager::HideSocialDialogue() { SetShown(socialMenuObj, false); }

void GUIManager::HideGPGSDialogue() { SetShown(GPGSMenuObj, false); }

// Undoes what LeaderBoardButton did: the banner, the board and the hidden main panel.
void GUIManager::LeaderBoardBack() {
  HideBanner();
  SetShown(leaderBoardMenu, false);
  SetShown(mainGui, true);
}

}  // namespace game
