/*
 * Describes the "Managers" object as two prefabs, whose functions fill the object when they are
 * run. The plain one keeps the object across scenes and gives it the statistics, the preferences
 * and the save notices; the other runs the plain one on the same object and then adds the ads and
 * games services. The kill popups and the notices hang on child canvases, so they last as long as
 * the object does. They start hidden, and the components hold references through which they can be
 * shown.
 */
#include "content/screens/startup/Managers.h"

#include "content/screens/ads/AdScreens.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/online/OnlineScreens.h"
#include "engine/audio/AudioSource.h"
#include "foundation/saving/SaveNotices.h"
#include "foundation/startup/Preferences.h"
#include "foundation/statistics/GameStatisticsManager.h"

namespace game {
namespace {

using namespace kit;

/// What the result screen pays: for a success by mission, for a failure on average.
constexpr int kFirstMissionCash = 65;
constexpr int kCashRisePerMission = 5;
constexpr int kFailureCash = 15;

/// Behind the HUD, so that its panels cover a popup that is still counting.
constexpr int kPopupOrder = -1;

/// In front of every screen and ad, since they tell of what the player would lose.
constexpr int kSaveNoticesOrder = 2000;

/// Beside the crosshair; the label is returned, and the hidden popup is its parent.
Text& AddKillPopup(Object& screen, Name name, float height, Term caption, Color color) {
  Object& popup = AddBox(screen, name, Center({190, height}, {260, 40}));
  // The points fill the left 64 units, aligned right, and the caption starts at 72, so the two
  // stay 8 apart and a longer number grows away from the caption.
  AddLabel(popup, Fill().Inset(72, 0, 0, 0), caption, Capitals(20.0f, color).Left().Shadowed());
  Text& points =
      AddText(popup, "Points", LeftStrip(64), "", kNumber.Tinted(color).Right().Shadowed());
  SlideIn(popup, {-40, 0}).SetActive(false);
  return points;
}

void AddStatistics(Object& managers) {
  managers.Add<AudioSource>();
  auto& statistics = managers.Add<GameStatisticsManager>();
  statistics.headShotAudio = "Sounds/UI/HeadShot";
  // Both tables get kLastMission entries, indexed from 0, so a mission's pay is found at its
  // number less one.
  for (int position = 0; position < kLastMission; ++position) {
    // The first three missions pay 65, 70 and 75.
    statistics.missionCashOnSuccess.push_back(kFirstMissionCash + kCashRisePerMission * position);
    statistics.missionCashOnFail.push_back(kFailureCash);
  }

  Object& screen = managers.AddChild("KillPopups");
  screen.Add<Canvas>(kPopupOrder);
  statistics.killpointsHeadText = AddKillPopup(screen, "HeadShot", 92, "Headshot", kAmber);
  statistics.killpointsText = AddKillPopup(screen, "BodyShot", 54, "Quick kill", kPaper);
  // The parent is the popup that AddKillPopup hid, so activating it brings up the caption and the
  // points together.
  statistics.killPointsHeadObj = statistics.killpointsHeadText->object().parent();
  statistics.killPointsObj = statistics.killpointsText->object().parent();
}

/// Under the title bars, over the game; a tap puts it away.
void AddFailedSaveBanner(Object& screen, SaveNotices& notices) {
  // Full opacity keeps the game from showing through behind the warning.
  Object& banner = AddPanel(screen, "SaveFailed", Top({0, kTitleBarHeight + 12}, {800, 132}),
                            kPanel.WithAlpha(1.0f));
  AddColor(banner, "Rule", LeftStrip(6), kDanger);
  AddIcon(banner, "Icon", Left({30, 0}, {52, 52}), "warning", kDanger);
  AddLabel(banner, TopStrip(44, 14).Inset(108, 0, 28, 0), "The game could not be saved",
           kHeading.Left().Tinted(kDanger));
  // The heading ends at 14 + 44 = 58, so this text starts 4 below it and has 132 - 62 - 14 = 56
  // units of height.
  AddLabel(banner, Fill().Inset(108, 62, 28, 14),
           "Free some space on the disk: your progress is kept while the game runs, and saved as "
           "soon as there is room",
           kSmall.Left().Tinted(kPaper));
  MakeButton(banner).onClick.Add(notices, &SaveNotices::CloseBanner);
  notices.failedBanner = SlideIn(banner, {0, 40}).SetActive(false);
}

// The dialog gets no close button, so the player chooses between giving up the unsaved progress
// and trying again. The primary button is the one that can still keep the progress.
void AddUnsavedQuitDialog(Object& screen, SaveNotices& notices) {
  const Dialog dialog = AddDialog(screen, "UnsavedQuit", "The game could not be saved", {760, 340});
  AddLabel(dialog.body, Fill(),
           "If you quit now, what you did since the last save is lost; free some space on the "
           "disk, then try again",
           kBody.Left().Top());
  AddButton(dialog.buttons, "Quit", Sized(240, 68), "Quit")
      .onClick.Add(notices, &SaveNotices::QuitUnsaved);
  AddPrimaryButton(dialog.buttons, "TryAgain", Sized(240, 68), "Try again")
      .onClick.Add(notices, &SaveNotices::SaveAndQuit);
  notices.quitDialog = dialog.root.SetActive(false);
}

void AddDamagedSaveDialog(Object& screen, SaveNotices& notices) {
  const Dialog dialog = AddDialog(screen, "DamagedSave", "Your saved game was damaged", {820, 390});
  AddLabel(
      dialog.body, TopStrip(84),
      "A new game has begun; the damaged save is not deleted but kept here:", kBody.Left().Top());
  // The sentence above takes 84 units and the well starts at 96. The path inside starts empty, as
  // it is known only once a damaged save has been put aside.
  Object& well = AddShape(dialog.body, "Well", TopStrip(72, 96), Shape::Round, kSunken).object();
  // A path reads from left to right in every language.
  notices.damagedPath =
      AddText(well, "Path", Fill().Inset(18, 8), "", kSmall.Left().Tinted(kPaper));
  AddPrimaryButton(dialog.buttons, "OK", Sized(240, 68), "OK")
      .onClick.Add(notices, &SaveNotices::CloseDamagedNotice);
  notices.damagedDialog = dialog.root.SetActive(false);
}

void AddSaveNotices(Object& managers) {
  // The component sits on the lasting object and not on the canvas, so hiding a notice does not
  // switch off the code that would show it again.
  auto& notices = managers.Add<SaveNotices>();
  Object& screen = managers.AddChild("SaveNotices");
  // Ads hold the game and a notice can appear over one, so this canvas is marked to go on working
  // meanwhile.
  screen.Add<Canvas>(kSaveNoticesOrder).worksWhileHeld = true;
  AddFailedSaveBanner(screen, notices);
  AddUnsavedQuitDialog(screen, notices);
  AddDamagedSaveDialog(screen, notices);
}

}  // namespace

Prefab ManagersPrefab() {
  return {"Managers", [](Object& managers) {
            managers.KeepAcrossScenes();
            AddStatistics(managers);
            managers.Add<Preferences>();
            AddSaveNotices(managers);
          }};
}

Prefab ManagersWithServicesPrefab() {
  return {"Managers", [](Object& managers) {
            // Fills the object that was passed in, so the services join the plain managers on one
            // object instead of making a second.
            ManagersPrefab().build(managers);
            AddAdServices(managers);
            AddGamesServices(managers);
          }};
}

}  // namespace game
