/*
 * Puts the menu scene together: a controller object that carries the hub, one canvas for each
 * depth, and the builders that fill them. A single MenuBuild hands the canvases, the controller
 * and the hub to the builders, which store handles to their panels in the hub. The order of calls
 * matters, because later steps use what earlier ones left there: the online screens dereference
 * the main panel, and the language chooser requires the settings component on the controller.
 */
#include "ads/rewards/AdRewardPopup.h"
#include "content/screens/ads/AdScreens.h"
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/online/OnlineScreens.h"
#include "engine/audio/AudioSource.h"
#include "foundation/GameState.h"
#include "menus/hub/GUIManager.h"

namespace game {
namespace {

using namespace kit;

/// Back to front: the backdrop, the map's world half, the screens, the online popups, the first
/// run's language chooser.
constexpr int kBackdropOrder = -20;
constexpr int kWorldOrder = -10;
constexpr int kScreenOrder = 0;
constexpr int kOnlineOrder = 8;

// Sets the sounds before any screen is built; the shop's builder fills in the buy and upgrade
// sounds only where they are still empty.
GUIManager& AddController(Object& controller) {
  controller.Add<AudioSource>();
  GUIManager& hub = controller.Add<GUIManager>();
  hub.btnClick = "Sounds/UI/Click";
  hub.msnSelect = "Sounds/UI/Select";
  hub.upgradeSound = "Sounds/UI/Upgrade";
  hub.buySound = "Sounds/UI/Buy";
  hub.heroicSprite = "UI/Medal";
  hub.legendarySprite = "UI/Star";
  return hub;
}

}  // namespace

void AddOnlineScreens(Object& online, MenuBuild& build) {
  GUIManager& hub = build.hub;
  const LeaderboardScreen leaderboard = AddLeaderboard(online);
  leaderboard.back.onClick.Add(hub, &GUIManager::LeaderBoardBack);
  hub.leaderBoardMenu = leaderboard.root;

  const NameLogin login = AddNameLogin(online);
  login.confirm.onClick.Add(hub, &GUIManager::LoginLeaderboard);
  login.close.onClick.Add(hub, &GUIManager::HideLeaderboardLoginPanel);
  hub.userNameLeaderboard = login.name;
  hub.leaderBoardLOGINPANEL = login.root;

  // Dereferences the main panel, which must be set by now, to place the tournament button in the
  // room kept for it.
  const TournamentScreens tournaments = AddTournaments(online, *hub.mainGui, kTournamentPlace);
  tournaments.confirmName.onClick.Add(hub, &GUIManager::LoginTournamentLeaderboard);
  hub.userName = tournaments.name;
  AddTickets(online);
}

void BuildMenuScene() {
  // The labels below need the localization table.
  GameState::GetInstance();
  Object& controller = scene::Create("GUIManager");
  GUIManager& hub = AddController(controller);

  MenuBackdrop(AddScreen("MenuBackdrop", kBackdropOrder), hub);
  // Holds references, not copies, and is needed only while the scene is built.
  MenuBuild build{AddScreen("MenuScreen", kScreenOrder), AddScreen("MenuWorld", kWorldOrder),
                  controller, hub};
  BuildHubScreens(build);
  BuildMapScreens(build);
  BuildShopScreens(build);
  BuildOlderCardShop(build);
  BuildBonusScreens(build);
  BuildAchievementScreens(build);

  AddOnlineScreens(AddScreen("MenuOnline", kOnlineOrder), build);
  hub.adRewardPopup = BuildRewardPopup().popUp;
  AddFirstLanguageChooser(hub);
}

}  // namespace game
