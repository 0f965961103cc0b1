/*
 * Checks the player's figures from the first launch on: starting grants, mission pay, totals for
 * each mode, leaderboards, tournaments, stars, kill points and medals. The fixture launches the
 * managers in its constructor, so each of its tests starts with the first-run grants already made.
 * A played mission is imitated by writing its counters straight into GameStatisticsManager, after
 * which the test calls the method that adds them up. Results are read from the manager, from the
 * stored prefs or from the local games service, and a restart separates what was saved from what
 * was only in memory.
 */
#include "content/screens/startup/Managers.h"
#include "engine/audio/Audio.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/services/LocalGamesServices.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/statistics/PlayerAction.h"
#include "foundation/tables/MissionDetails.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "online/platform/GooglePlayServicesManager.h"
#include "support/EngineTest.h"
#include "support/WholeOrNothing.h"

namespace game {
namespace {

class StatisticsTest : public EngineTest {
 protected:
  // The missions below are written as bare lists, so the order of these fields decides what each
  // number means.
  struct Mission {
    int kills, headKills, shots, hits;
    float longestShot, seconds;
  };

  StatisticsTest() { Launch(); }

  void Launch() {
    Open([] { Instantiate(ManagersPrefab()); });
  }
  // Ends the manager, steps once so that its destruction is carried out, and opens the prefs again
  // from the folder, so that the new manager sees only what was saved.
  void Restart() {
    stats().object().Destroy();
    Step();
    prefs::Open(dataFolder());
    Launch();
  }
  static GameStatisticsManager& stats() { return *GameStatisticsManager::instance; }
  // Overwrites the counters of the current mission, so calling it again replaces the last mission
  // and does not add to it.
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
  // The balance is driven below zero, 350 - 370 = -20, and grenades are set to 0, because neither
  // value may be taken for a first run and be topped up after the restart.
  stats().IncrementCash(-370);
  stats().IncrementMedals(2);
  prefs::SetInt(keys::kGrenades, 0);
  Restart();
  EXPECT_EQ(stats().totalCash, -20);
  EXPECT_EQ(stats().totalMedals, 9);
  EXPECT_EQ(prefs::GetInt(keys::kGrenades), 0);
}

class FirstRunTest : public EngineTest {};

// Killed after each row and each commit, a first start leaves all of its grants or none.
TEST_F(FirstRunTest, TheGrantsOfTheFirstRunAreSavedWhole) {
  std::vector<std::string> grants;
  for (const std::string_view key : {keys::kFirstTimeLoaded, keys::kTotalCash, keys::kTotalMedals,
                                     keys::kGrenades, keys::kHasArmor, keys::kAutoFire}) {
    grants.emplace_back(key);
  }
  // The start saves more, such as the older menus' unlocks, each a save of its own.
  const KillReport report = ExpectWholeOrNothing(
      dataFolder(),
      [this] {
        Open([] { Instantiate(ManagersPrefab()); });
        Step();
      },
      grants);
  EXPECT_EQ(report.after.at(std::string(keys::kFirstTimeLoaded)), "1");
  EXPECT_EQ(report.after.at(std::string(keys::kTotalCash)), "350");
  EXPECT_EQ(report.after.at(std::string(keys::kGrenades)), "3");
}

// A purchase whose goods cannot be granted keeps the price, on disk and in the purse.
TEST_F(StatisticsTest, AnActionLeftByAnExceptionKeepsNothingOfItAnywhere) {
  try {
    // The action lives only inside the try block: the exception destroys it before the handler
    // runs, and by then both the purse and the prefs must be back at 350.
    const PlayerAction purchase;
    stats().IncrementCash(-300);
    throw std::runtime_error("followed an empty handle");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(stats().totalCash, 350);
  EXPECT_EQ(prefs::GetInt(keys::kTotalCash), 350);
  // A later save brings none of it back.
  stats().SaveStats();
  prefs::Open(dataFolder());
  EXPECT_EQ(prefs::GetInt(keys::kTotalCash), 350);
}

TEST_F(StatisticsTest, ASuccessPaysWhatTheMissionTableSays) {
  const auto& missions = MissionDetails::GetInstance().missionsList;
  // Both sizes are asserted first because the loop uses missionIndex to index the two lists.
  ASSERT_EQ(stats().missionCashOnSuccess.size(), missions.size());
  ASSERT_EQ(stats().missionCashOnFail.size(), missions.size());
  for (const MissionDetails::Mission& mission : missions) {
    EXPECT_EQ(stats().missionCashOnSuccess[mission.missionIndex], mission.reward) << mission.title;
    EXPECT_LT(stats().missionCashOnFail[mission.missionIndex], mission.reward);
  }
  EXPECT_FALSE(stats().killPointsObj->activeSelf());
  EXPECT_FALSE(stats().killPointsHeadObj->activeSelf());
}

TEST_F(StatisticsTest, EachModeKeepsItsOwnTotalsAcrossARestart) {
  // Three hits in seven shots make 42.86 percent, kept as 42, and the longest shot of 42.9 is kept
  // as 42 too: both are cut, not rounded.
  Play({3, 1, 7, 3, 42.9f, 60.5f});
  stats().UpdateCurrentLevelStatsToTotalStats();
  GameState::GetInstance().currentGameMode = "Legendary";
  // Played twice, this gives 10 kills, 4 head kills and 18 hits in 20 shots, or 90 percent. The
  // shorter shot comes second to show that the record of 80 stays.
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

TEST_F(StatisticsTest, TheBoardsHearTheHeroicTotalsWhicheverModeWasPlayed) {
  const LocalGamesServices& games = LocalGamesServices::Get();
  scene::Create("Services").Add<GooglePlayServicesManager>();
  LocalGamesServices::Get().SignIn({});
  // These stored Heroic figures are what the boards should show: 22.5 seconds become 22500, and 3
  // hits in 7 shots become 42 percent, sent as 4200. Fifty kills just complete "kills50", while 49
  // head kills leave "headshots50" at zero.
  for (const auto& [key, value] : {std::pair{"StatstotalKills", 50},
                                   {"StatstotalheadKills", 49},
                                   {"StatstotalShotsFired", 7},
                                   {"StatstotalShotsHitEnemy", 3},
                                   {"StatslongestShotDistance", 30}}) {
    prefs::SetInt(key, value);
  }
  prefs::SetFloat("StatstotalTimePlayed", 22.5f);
  // The manager was already running when the prefs were changed, so it has to read them again.
  stats().LoadStats();
  GameState::GetInstance().currentGameMode = "Legendary";
  // The Legendary shot of 80.5 beats the Heroic 30, so a mix-up of modes would show on the board.
  Play({3, 1, 4, 2, 80.5f, 10.0f});
  stats().UpdateCurrentLevelStatsToTotalStats();
  Step(2);

  EXPECT_EQ(stats().totalKillsLegendary, 3);
  EXPECT_EQ(stats().totalKills, 50);
  EXPECT_EQ(games.BestScore("timePlayed"), 22500);
  EXPECT_EQ(games.BestScore("accuracy"), 4200);
  EXPECT_EQ(games.BestScore("longestShot"), 30);
  EXPECT_EQ(games.BestScore("headshots"), 49);
  EXPECT_EQ(games.BestScore("totalKills"), 50);
  EXPECT_EQ(games.Progress("kills50"), 100.0);
  EXPECT_EQ(games.Progress("kills100"), 0.0);
  EXPECT_EQ(games.Progress("headshots50"), 0.0);
}

TEST_F(StatisticsTest, AnEndlessMissionAddsToTheJoinedTournament) {
  // Stand-ins that never wake: the figures read only these two fields.
  Object& mission = scene::Create("Mission").SetActive(false);
  GameController::instance = mission.Add<GameController>();
  GUIManagerInGame::instance = mission.Add<GUIManagerInGame>();
  GameController::instance->isEndless = true;
  GUIManagerInGame::instance->stateGame = GUIManagerInGame::SUCCESS;
  settings::Set("tournament.address", "https://tournament.example");
  std::string pushed;
  http::SetResponder([&](const http::Request& request) {
    pushed = request.url;
    return http::Response{200, "{}"};
  });
  // The ID of the joined tournament is the prefix of its own set of keys, which keeps these totals
  // apart from the usual ones.
  prefs::SetString("TournamentID", "T7");
  prefs::SetInt("T7StatstotalKills", 10);
  prefs::SetInt("T7StatslongestShotDistance", 60);
  prefs::SetInt(keys::kCurrentLevel, 38);

  // Kills come to 10 + 3 + 2 = 15 and the longest shot to 70. Times are cut for each mission, 61 +
  // 30 = 91, where cutting the sum of 92.4 would give 92.
  Play({3, 1, 9, 4, 44.9f, 61.9f});
  stats().TournamentSaveStats();
  Play({2, 2, 2, 2, 70.2f, 30.5f});
  // A failed endless mission still adds its figures, but the request that follows it carries level
  // 0 in place of the stored 38.
  GUIManagerInGame::instance->stateGame = GUIManagerInGame::FAILED;
  stats().TournamentSaveStats();
  Step(2);

  EXPECT_EQ(prefs::GetInt("T7StatstotalKills"), 15);
  EXPECT_EQ(prefs::GetInt("T7StatstotalShotsFired"), 11);
  EXPECT_EQ(prefs::GetInt("T7StatslongestShotDistance"), 70);
  EXPECT_EQ(prefs::GetInt("T7StatstotalTimePlayed"), 91);
  EXPECT_TRUE(strings::Contains(pushed, "ttlKills=15&ttlHeadShots=3&ttlShotsFired=11")) << pushed;
  EXPECT_TRUE(strings::Contains(pushed, "longestShortDist=70&ttlTimePlayed=91&levelNo=0"))
      << pushed;
  EXPECT_TRUE(Logged("levelNo=38"));

  // The counters still hold the second mission, so a save that ignored the mode would raise the
  // kills to 17.
  GameController::instance->isEndless = false;
  stats().TournamentSaveStats();
  EXPECT_EQ(prefs::GetInt("T7StatstotalKills"), 15);
}

TEST_F(StatisticsTest, StarsRoundToEvenAndNeedAKillAndAShot) {
  GameState::GetInstance().currentMission = AllMissions::k_JungleDay_Easy;
  // The second and third cases differ only in the longest shot, 300 against 0, which is worth a
  // star. The last two have good figures otherwise but lack a shot or a kill, and earn nothing.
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
  // The first body award and the head award count at once, 25 + 50 = 75. The second body award
  // waits until the first one's popup is done and brings the sum to 100 between 1.15 and 1.4
  // seconds.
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

  stats().totalTimePlayedCurrentLevel = 12.0f;
  stats().ResetCurrentLevelPoints();
  EXPECT_EQ(stats().killPointsCurrentLevel, 0);
  EXPECT_EQ(stats().totalTimePlayedCurrentLevel, 12.0f) << "the HUD starts the clock itself";
}

TEST_F(StatisticsTest, MedalGrantsAreCountedInOneAfterAnother) {
  stats().AddMedals(5);
  stats().AddMedals(5);
  // The count starts at 7 and rises to 17. Stopping at exactly 11 shows that it climbs by single
  // medals, and the time check that they are spread over physics steps.
  ASSERT_TRUE(StepUntil([] { return stats().totalMedals >= 11; }));
  EXPECT_EQ(stats().totalMedals, 11);
  EXPECT_GE(time::Now(), 3 * time::kPhysicsStep);
  StepFor(3.0f);
  EXPECT_EQ(prefs::GetInt(keys::kTotalMedals), 17);
}

}  // namespace
}  // namespace game
