/*
 * Assembles the HUD of a mission scene from its parts and binds it to the player. BuildHud first
 * makes the manager, the objectives and the screens, since the Hud struct holds them by reference
 * and cannot exist without them. The struct then passes through the Add functions, which hang
 * their widgets on its screens and store them in the manager or in hud.player. ConnectHud comes
 * last and takes what has been gathered.
 */
#include "ads/rewards/AdRewardPopup.h"
#include "content/screens/ads/AdScreens.h"
#include "content/screens/hud/HudParts.h"
#include "content/screens/online/OnlineScreens.h"
#include "content/screens/startup/Fader.h"
#include "engine/audio/AudioSource.h"
#include "foundation/GameState.h"
#include "missions/hud/HUDFPS.h"
#include "missions/legacy/GUI_Controllerr.h"
#include "missions/objectives/ObjectivesManager.h"

namespace game {
namespace {

using namespace kit;

// The fader lies below the notices and the dialogs, so both stay visible while it covers the play
// area.
constexpr int kFaderOrder = 10;
constexpr int kNoticesOrder = 15;
constexpr int kDialogsOrder = 20;

GUIManagerInGame& AddManager(Object& root) {
  root.Add<AudioSource>();
  auto& manager = root.Add<GUIManagerInGame>();
  manager.btnClick = "Sounds/UI/Click";
  manager.popClip = "Sounds/UI/Pop";
  manager.missionPass = "Sounds/UI/Success";
  manager.missionFail = "Sounds/UI/Failure";
  manager.grenadeThrowSound = "Sounds/Weapons/GrenadePin";
  return manager;
}

/// Any touch that no control takes turns the view.
void AddLookArea(Object& screen) { AddBox(screen, "Panning").SetTag("Panning").Add<Button>(); }

Object& AddLoadingPanel(Object& parent) {
  Object& panel = AddBox(parent, "Loading");
  AddBackdrop(panel);
  AddSpinner(panel, "Spinner", Center({0, 36}, {72, 72}));
  AddLabel(panel, Center({0, -44}, {400, 44}), "Loading", kHeading);
  return panel.SetActive(false);
}

}  // namespace

// What is put in this box belongs to the group the manager switches with the sniper zoom. Controls
// needed while aiming go straight into hud.play instead.
Object& AddUnscopedBox(Hud& hud, Name name) {
  Object& box = AddBox(hud.play, name);
  hud.manager.offOnSniperZoom.emplace_back(box);
  return box;
}

Text& AddHint(Object& parent, const Place& place) {
  Object& plate = AddCard(parent, "Hint", place, kSunken.WithAlpha(0.8f));
  AddIcon(plate, "Icon", Left({14, 0}, {30, 30}), "lightbulb_outline", kAmber);
  return AddText(plate, "Text", Fill().Inset(56, 4, 16, 4), "", kBody.Sized(22).Left());
}

// Reads the title once, while building, so currentMissionTitle must be set before the HUD is
// built.
Text& AddMissionTitle(Object& parent, const Place& place, const Type& type) {
  return AddLabel(parent, place, GameState::GetInstance().currentMissionTitle, type);
}

Hud BuildHud(const PlayerRig& rig, const std::vector<std::string_view>& objectives) {
  Object& root = scene::Create("Mission HUD");
  root.Add<GUI_Controllerr>();
  root.Add<HUDFPS>();
  Object& screen = AddScreen("HUD");
  AddLookArea(screen);
  Hud hud{.manager = AddManager(root),
          .objectives = root.Add<ObjectivesManager>(),
          .play = FadeIn(AddBox(screen, "GamePlay")),
          .notices = AddScreen("Notices", kNoticesOrder),
          .dialogs = AddScreen("Dialogs", kDialogsOrder)};
  hud.manager.gamePlayPanelObj = hud.play;

  BuildOverlays();
  AddMapAndObjectives(hud, objectives);
  AddCounters(hud);
  AddControls(hud);
  BuildFader(kFaderOrder);
  AddNotices(hud);
  AddDialogs(hud);
  AddResults(hud);
  AddGiftBox(hud);
  AddRatePrompts(hud);
  const LeaderboardScreen leaderboard = AddLeaderboard(hud.dialogs);
  leaderboard.back.onClick.Add(hud.manager, &GUIManagerInGame::LeaderBoardBack);
  hud.manager.leaderBoardMenu = leaderboard.root;
  // The manager gets the panel that shows and hides, not the popup's holder, which stays active.
  hud.manager.adRewardPanel = BuildRewardPopup().popUp;
  hud.manager.loadingPanel = AddLoadingPanel(hud.dialogs);
  // Has to follow AddCounters and AddControls, which fill the pointers in hud.player, such as
  // fire, reload and crosshair.
  ConnectHud(rig, hud.player);
  return hud;
}

}  // namespace game
