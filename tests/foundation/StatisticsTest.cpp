#include "content/screens/startup/Managers.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class StatisticsTest : public EngineTest {
 protected:
  struct Mission {
    int kills, headKills, shots, hits;
    float longestShot, seconds;
  };

  StatisticsTest() { Launch(); }

  void Launch() {
    Open([] { Instantiate(ManagersPrefab()); });
  }
  void Restart() {
    stats().object().Destroy();
    Step();
    prefs::Open(dataFolder());
    Launch();
  }
  static GameStatisticsManager& stats() { return *GameStatisticsManager::instance; }
  static void Play(const Mission& mission) {
    stats().killsCurrentLevel = mission.kills;
    stats().headKillsCurrentLevel = mission.headKills;
    stats().shotsFiredCurrentLevel = mission.shots;
    stats().shotsHitEnemyCurrentLevel = mission.hits;
    stats().longestShotDistanceCurrentLevel = mission.longestShot;
    stats().totalTimePlayedCurrentLevel = mission.seconds;
  }
};

TEST_F(StatisticsTest, OnlyTheFirstRunGrantsAnything) {
  EXPECT_EQ(stats().totalCash, 350);
  EXPECT_EQ(stats().totalMedals, 7);
  EXPECT_EQ(prefs::GetInt(keys::kGrenades), 3);
  stats().IncrementCash(-370);
  stats().IncrementMedals(2);
  prefs::SetInt(keys::kGrenades, 0);
  Restart();
  EXPECT_EQ(stats().totalCash, -20);
  EXPECT_EQ(stats().totalMedals, 9);
  EXPECT_EQ(prefs::GetInt(keys::kGrenades), 0);
}

TEST_F(StatisticsTest, EachModeKeepsItsOwnTotalsAcrossARestart) {
  Play({3, 1, 7, 3, 42.9f, 60.5f});
  stats().UpdateCurrentLevelStatsToTotalStats();
  GameState::GetInstance().currentGameMode = "Legendary";
  for (const float longestShot : {80.0f, 20.0f}) {
    Play({5, 2, 10, 9, longestShot, 30.0f});
    stats().UpdateCurrentLevelStatsToTotalStats();
  }
  Restart();

  EXPECT_EQ(stats().totalKills, 3);
  EXPECT_EQ(stats().accuracy, 42);
  EXPECT_EQ(stats().longestShotDistance, 42);
  EXPECT_EQ(stats().totalTimePlayed, 60.5f);
  EXPECT_EQ(stats().totalKillsLegendary, 10);
  EXPECT_EQ(stats().accuracyLegendary, 90);
  EXPECT_EQ(stats().longestShotDistanceLegendary, 80);
  EXPECT_EQ(prefs::GetInt("StatstotalheadKillsLegendary"), 4);
}

TEST_F(StatisticsTest, StarsRoundToEvenAndNeedAKillAndAShot) {
  GameState::GetInstance().currentMission = AllMissions::k_JungleDay_Easy;
  const std::pair<Mission, int> cases[] = {
      {{10, 4, 20, 10, 60, 200}, 1}, {{5, 5, 5, 5, 300, 93}, 3}, {{5, 5, 5, 5, 0, 93}, 2},
      {{5, 0, 5, 20, 0, 0}, 2},      {{5, 0, 5, 0, 0, 10}, 0},   {{5, 5, 0, 0, 100, 10}, 0},
      {{0, 0, 5, 5, 100, 10}, 0}};
  for (const auto& [mission, stars] : cases) {
    Play(mission);
    EXPECT_EQ(stats().CalculateRewardedStarts(), stars)
        << mission.kills << " kills, " << mission.hits << " hits";
  }
  EXPECT_TRUE(Logged("Stars Calculated: 1.4325"));
}

TEST_F(StatisticsTest, AKillAwardWaitsForThePopupOfItsOwnKind) {
  prefs::SetInt(keys::kSoundFx, keys::kOn);
  stats().GiveKillPoints(25, false);
  stats().GiveKillPoints(25, false);
  stats().GiveKillPoints(50, true);
  EXPECT_EQ(stats().killPointsCurrentLevel, 75);
  EXPECT_EQ(audio::TimesPlayed(stats().headShotAudio), 1);
  StepFor(1.15f);
  EXPECT_EQ(stats().killpointsHeadText->text, "+50");
  EXPECT_EQ(stats().killPointsCurrentLevel, 75);

  StepFor(0.25f);
  EXPECT_EQ(stats().killPointsCurrentLevel, 100);
  EXPECT_FALSE(stats().killPointsHeadObj->active());
  StepFor(1.5f);
  EXPECT_FALSE(stats().killPointsObj->active());
  EXPECT_NEAR(prefs::GetFloat(keys::kTotalKillPoints), 100.0f, 0.01f);
}

TEST_F(StatisticsTest, MedalGrantsAreCountedInOneAfterAnother) {
  stats().AddMedals(5);
  stats().AddMedals(5);
  ASSERT_TRUE(StepUntil([] { return stats().totalMedals >= 11; }));
  EXPECT_EQ(stats().totalMedals, 11);
  EXPECT_GE(time::Now(), 3 * time::kPhysicsStep);
  StepFor(3.0f);
  EXPECT_EQ(prefs::GetInt(keys::kTotalMedals), 17);
}

}  // namespace
}  // namespace game
