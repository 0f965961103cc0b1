#include "content/screens/startup/Managers.h"

#include "content/screens/ads/AdScreens.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/online/OnlineScreens.h"
#include "engine/audio/AudioSource.h"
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

/// Beside the crosshair; the label is returned, and the hidden popup is its parent.
Text& AddKillPopup(Object& screen, Name name, float height, Term caption, Color color) {
  Object& popup = AddBox(screen, name, Center({190, height}, {260, 40}));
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
  for (int position = 0; position < kLastMission; ++position) {
    statistics.missionCashOnSuccess.push_back(kFirstMissionCash + kCashRisePerMission * position);
    statistics.missionCashOnFail.push_back(kFailureCash);
  }

  Object& screen = managers.AddChild("KillPopups");
  screen.Add<Canvas>(kPopupOrder);
  statistics.killpointsHeadText = AddKillPopup(screen, "HeadShot", 92, "Headshot", kAmber);
  statistics.killpointsText = AddKillPopup(screen, "BodyShot", 54, "Quick kill", kPaper);
  statistics.killPointsHeadObj = statistics.killpointsHeadText->object().parent();
  statistics.killPointsObj = statistics.killpointsText->object().parent();
}

}  // namespace

Prefab ManagersPrefab() {
  return {"Managers", [](Object& managers) {
            managers.KeepAcrossScenes();
            AddStatistics(managers);
            managers.Add<Preferences>();
          }};
}

Prefab ManagersWithServicesPrefab() {
  return {"Managers", [](Object& managers) {
            ManagersPrefab().build(managers);
            AddAdServices(managers);
            AddGamesServices(managers);
          }};
}

}  // namespace game
