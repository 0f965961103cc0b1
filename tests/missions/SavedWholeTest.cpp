// A mission's result, and armour bought in a mission, are killed after each row and each commit
// that they write: the store then holds all of it or none of it.

#include "MissionTest.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "support/WholeOrNothing.h"

namespace game {
namespace {

class SavedWholeTest : public MissionTest {
 protected:
  /// Mission 1, with its one enemy down and the kill points of it counted in.
  void PlayToTheEnd() {
    prefs::SetInt(keys::kTotalCash, 200);
    GameStatisticsManager::instance->LoadStats();
    Play(k_JungleDay_Easy, WavesOf({1}));
    KillAll();
    StepFor(1.0f);
    ASSERT_EQ(hud().stateGame, GAME);
  }
};

TEST_F(SavedWholeTest, ASuccessSavesTheTotalsTheProgressTheStarsAndTheCashTogether) {
  PlayToTheEnd();
  const KillReport report = ExpectWholeOrNothing(dataFolder(), [this] {
    hud().stateGame = SUCCESS;
    Step(2);
  });
  EXPECT_EQ(report.after.at(std::string(keys::kTotalCash)), "265");
  EXPECT_EQ(report.after.at(keys::MissionUnlocked(1)), "1");
  EXPECT_EQ(report.after.at(std::string(keys::kMissionsCompleted)), "1");
  EXPECT_NE(report.after.at(std::string(keys::kTotalTimePlayed)), "0.0");
}

// In a tournament's endless mission, with the tournament's own totals as well.
TEST_F(SavedWholeTest, AFailureSavesTheTotalsTheTournamentsAndTheCashTogether) {
  settings::Set("tournament.address", "https://tournament.example");
  http::SetResponder([](const http::Request&) { return http::Response{200, "{}"}; });
  prefs::SetString(keys::kTournamentId, "T7");
  PlayToTheEnd();
  game().isEndless = true;
  const KillReport report = ExpectWholeOrNothing(dataFolder(), [this] {
    hud().FailMission();
    Step(2);
  });
  const int cash = std::stoi(report.after.at(std::string(keys::kTotalCash)));
  EXPECT_GE(cash, 210);
  EXPECT_LE(cash, 220);
  EXPECT_NE(report.after.at(std::string(keys::kTotalTimePlayed)), "0.0");
  EXPECT_NE(report.after.at("T7StatstotalTimePlayed"), "0");
}

TEST_F(SavedWholeTest, ArmourBoughtInAMissionIsSavedWornWithItsPrice) {
  prefs::SetInt(keys::kHasArmor, 0);
  PlayToTheEnd();
  const KillReport report = ExpectWholeOrNothing(dataFolder(), [] { player().EquipArmor(); });
  EXPECT_LT(std::stoi(report.after.at(std::string(keys::kTotalCash))), 200);
  EXPECT_EQ(report.after.at("Armor"), "1");
}

}  // namespace
}  // namespace game
