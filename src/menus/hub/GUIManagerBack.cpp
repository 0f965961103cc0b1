// The device's back key, and the tester's keys.
#include "ads/rewards/AdRewardPopup.h"
#include "engine/input/Input.h"
#include "menus/achievements/AchievementsUI.h"
#include "menus/hub/GUIManager.h"
#include "menus/hub/HubPanels.h"
#include "menus/legacy/ClickCheck.h"
#include "menus/rating/RateScript.h"
#include "menus/shop/ShopManagerNew.h"
#include "online/booking/TicketsManager.h"
#include "online/tournament/TournamentManager.h"

namespace game {
namespace {

using hub::SetShown;
using hub::Shown;

}  // namespace

// BackKey chooses its action by this count: none open brings up the quit dialogue, one open is
// closed in its own way, and several need a rule of precedence. A new screen missing from this
// list would count as none, and the back key would offer to quit over it.
int GUIManager::OpenScreens() const {
  int open = 0;
  for (const Handle<Object>* screen :
       {&GPGSMenuObj, &socialMenuObj, &shopGui, &achievementsObj, &quitMenuObj, &Settingobject,
        &mapGui, &gunpannelGui, &statsGui, &leaderBoardMenu}) {
    open += Shown(*screen) ? 1 : 0;
  }
  return open;
}

// The popups close before the screens under them, and the first that applies is the only one.
void GUIManager::BackKey() {
  // The click sounds for each press, even one that then closes nothing.
  ButtonClick();
  if (Shown(leaderBoardLOGINPANEL)) return SetShown(leaderBoardLOGINPANEL, false);

  if (TicketsManager* tickets = TicketsManager::instance.get();
      tickets && Shown(tickets->ticketsPanel)) {
    // The web view belongs to the tickets menu, so it closes first and the menu takes a second
    // press.
    if (Shown(tickets->webViewPanel)) return tickets->CloseWebView();
    return tickets->CloseTicketsMenu();
  }
  if (TournamentManager* tournaments = TournamentManager::instance.get();
      tournaments &&
      (Shown(tournaments->tournamentPopup) || Shown(tournaments->tournamentLeaderBoard))) {
    return tournaments->AndroidBack();
  }
  // The handle is the inner panel, so the component is searched for among its parents. The press
  // is used up even if none is found, so the screen below stays open.
  if (Shown(adRewardPopup)) {
    if (AdRewardPopup* popup = adRewardPopup->GetInParents<AdRewardPopup>()) popup->HidePopup();
    return;
  }
  auto* shop = object().Get<ShopManagerNew>();
  if (Shown(weaponBuyPopup)) {
    if (shop) shop->VanishConfirmPurchase();
    return;
  }
  if (Shown(weaponUpgradePopup)) {
    if (shop) shop->VanishConfirmUpgrade();
    return;
  }
  if (Shown(ratePopup)) {
    // The rating script is not held by the hub, so it is found by its object's name. Going back
    // counts as answering "later".
    if (Object* holder = scene::Find(RateScript::kObjectName)) {
      if (auto* rate = holder->Get<RateScript>()) rate->Later();
    }
    return;
  }
  // A language must be picked first.
  if (Shown(languageSelectionParent)) return;

  const int open = OpenScreens();
  // The quit dialogue is itself in the count, so the next press finds one screen open and closes
  // the dialogue again.
  if (open == 0) return ShowQuitDialogue();
  if (open == 1) {
    if (Shown(quitMenuObj)) return HideQuitDialogue();
    if (Shown(Settingobject)) return BackFromSettings();
    if (Shown(gunpannelGui) || Shown(shopGui)) return BackFromWeapons();
    if (Shown(mapGui)) return BackFromMapGui();
    if (Shown(statsGui)) return BackFromStatsGui();
  }
  // Reached by a lone screen not handled above or by several at once. With the leaderboard and the
  // achievements both up, the achievements close first; with the leaderboard over the settings,
  // the leaderboard does.
  const bool dialogue = Shown(GPGSMenuObj) || Shown(socialMenuObj);
  if (!dialogue && !Shown(shopGui) && !Shown(achievementsObj) && Shown(leaderBoardMenu)) {
    return LeaderBoardBack();
  }
  if (!dialogue && !Shown(shopGui) && Shown(achievementsObj)) {
    if (auto* screen = achievementsObj->Get<AchievementsUI>()) screen->Back();
    return;
  }
  const bool screen = Shown(shopGui) || Shown(achievementsObj);
  if (Shown(socialMenuObj) && !Shown(GPGSMenuObj) && !screen) return HideSocialDialogue();
  if (Shown(GPGSMenuObj) && !Shown(socialMenuObj) && !screen) return HideGPGSDialogue();
}

// Only for testers: a capital letter typed into a name field must not erase the game.
void GUIManager::DebugKeys() {
  if (!debugMode) return;
  if (input::KeyUp(Key::N)) {
    // Left Control is asked first, so with both keys held the missions are locked, not unlocked.
    if (input::KeyHeld(Key::LeftControl)) {
      ForceLockAllMission();
    } else if (input::KeyHeld(Key::LeftShift)) {
      ForceUnlockNextMission();
    }
  }
  if (input::KeyHeld(Key::LeftShift) && input::KeyUp(Key::G) && clickCheck) {
    clickCheck->ForceBuySelectedWeapon();
  }
  if (input::KeyHeld(Key::LeftShift) && input::KeyUp(Key::R)) ResetProgress();
}

}  // namespace game
