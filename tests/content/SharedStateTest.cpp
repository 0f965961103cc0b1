#include "engine/Runtime.h"
#include "engine/core/ProcessState.h"
#include "foundation/GameState.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using SharedStateTest = EngineTest;

// What one game leaves in the process, the next test finds as a new process has it.
TEST_F(SharedStateTest, TheNextGameFindsTheProcessAsNew) {
  GameState& state = GameState::GetInstance();
  state.currentMission = AllMissions::k_JungleDay_Easy;
  state.openMissionScreen = true;
  GUIManagerInGame::missionfailed = true;
  GUIManagerInGame::gameover = false;
  GameController::enemiesShouldDie = 12;
  runtime::Stop();

  processState::Reset();
  runtime::Start({.dataFolder = dataFolder()});
  EXPECT_EQ(GameState::GetInstance().currentMission, AllMissions::k_CompoundNight_Documents);
  EXPECT_FALSE(GameState::GetInstance().openMissionScreen);
  EXPECT_FALSE(GUIManagerInGame::missionfailed);
  EXPECT_TRUE(GUIManagerInGame::gameover);
  EXPECT_EQ(GameController::enemiesShouldDie, 0);
}

}  // namespace
}  // namespace game
