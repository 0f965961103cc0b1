#include <cmath>

#include "enemies/soldiers/EnemyAI.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "missions/MissionTest.h"
#include "missions/audio/LevelSoundManager.h"
#include "missions/bombs/BombManager.h"
#include "missions/bombs/BombScript.h"
#include "missions/hud/HUDFPS.h"

namespace game {
namespace {

class HudStatesTest : public MissionTest {
 protected:
  static bool ResultButtonsEnabled() {
    const auto& buttons = hud().endScreenButtons;
    return !buttons.empty() && buttons.front()->Require<Button>().interactable;
  }
  static float PlayTime() { return GameStatisticsManager::instance->totalTimePlayedCurrentLevel; }
};

// The freeze that a pause asks for must not outlive the pause, nor catch a result.
TEST_F(HudStatesTest, AResumeOrAResultInsideThePauseDelayLeavesTimeRunning) {
  Play(k_JungleDay_Easy, WavesOf({1}));
  hud().PauseBtn();
  StepFor(0.5f);
  hud().Resume();
  StepFor(1.5f);
  EXPECT_EQ(hud().stateGame, GAME);
  EXPECT_EQ(time::Scale(), 1.0f);

  hud().PauseBtn();
  StepFor(0.3f);
  hud().FailMission();
  StepFor(1.5f);
  EXPECT_EQ(time::Scale(), 1.0f);
  EXPECT_TRUE(StepUntil(ResultButtonsEnabled, 8.0f));
}

// A success that comes while the settings are open takes their place for good.
TEST_F(HudStatesTest, ASuccessInTheSettingsHidesThemAndTheirButtonCannotHideIt) {
  Play(k_JungleDay_Easy, WavesOf({1}));
  KillAll();
  StepFor(2.6f);  // The success follows the last kill by 3 s.
  ASSERT_EQ(hud().stateGame, GAME);
  hud().SettingsButton();
  ASSERT_TRUE(Reaches(SUCCESS, 0.45f));
  StepFor(1.0f);
  EXPECT_EQ(time::Scale(), 1.0f);
  EXPECT_FALSE(hud().settingsPanel->active());

  hud().SettingDone();
  hud().Resume();
  Step();
  EXPECT_EQ(hud().stateGame, SUCCESS);
  EXPECT_TRUE(hud().succesPanelObj->active());
  EXPECT_TRUE(StepUntil(ResultButtonsEnabled, 8.0f));
}

TEST_F(HudStatesTest, AResultClosesAReviveOfferThatIsStillOpen) {
  Play(k_JungleDay_Easy, WavesOf({1}));
  hud().ShowFullHealthAdPanel();
  hud().FailMission();
  Step(2);
  EXPECT_FALSE(hud().AdHealthMenu->active());
  EXPECT_TRUE(hud().failedPanelObj->active());
}

// The boss of the compound counts as a kill of the wave he came in, so a wave's count can jump.
TEST_F(HudStatesTest, AWaveWhoseKillsJumpPastItsSizeIsStillCleared) {
  Play(k_JungleDay_Easy, WavesOf({2, 1}));
  ASSERT_EQ(game().currentWaveIndex, 0);
  GameController::waveIndexCounter = 1;  // One more than the wave's soldiers, as the boss makes.
  KillAll();
  EXPECT_TRUE(StepUntil([] { return game().currentWaveIndex == 1; }, 2.0f));
  EXPECT_EQ(GameController::waveIndexCounter, 0);
}

// Training never writes the stored level, which still names the mission launched last.
TEST_F(HudStatesTest, ATrainingSuccessRatesAndCompletesNoMission) {
  prefs::SetInt(keys::kCurrentLevel, 5);
  prefs::SetInt(keys::kMissionsCompleted, 2);
  Play(k_Tutorial, {});
  KillAll();
  hud().stateGame = SUCCESS;
  StepFor(1.0f);
  EXPECT_EQ(prefs::GetInt(keys::kMissionsCompleted), 2);
  EXPECT_EQ(prefs::GetInt(keys::MissionUnlocked(5)), 0);
  EXPECT_FALSE(prefs::Has(keys::Rewards(state().currentGameMode, 5)));
}

// A bomb whose time is exactly up goes off.
TEST_F(HudStatesTest, ABombAtExactlyZeroExplodes) {
  Play(k_TunnelBombs, WavesOf({1}), [](Level& level) {
    AddBombs(level, {{60.0f, {{{0, 0, 30}}}}});
  });
  BombScript& bomb = *scene::FindFirst<BombScript>();
  ASSERT_TRUE(bomb.activated);
  BombManager::instance->ActivateBombs(1);  // There is no second wave of bombs.
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(BombManager::instance->currentWave, 0);
  bomb.SetTime(0.0f);
  EXPECT_TRUE(Reaches(FAILED, 1.0f));
}

// Nothing to count, nothing to divide by: the result shows noughts and ends its count-ups.
TEST_F(HudStatesTest, AResultWithNothingToCountShowsNoughts) {
  Play(k_JungleDay_Easy, WavesOf({1}));
  hud().FailMission();
  GameController::enemiesShouldDie = 0;
  GameStatisticsManager::instance->totalTimePlayedCurrentLevel = 0.0f;
  StepFor(4.0f);
  EXPECT_EQ(hud().totalKillsEndlessText->text, "0");
  EXPECT_EQ(hud().totalTimeEndlessText->text, "00:00");
  for (const Handle<Slider>& bar : hud().statsBar) EXPECT_EQ(bar->value(), 0.0f);
  EXPECT_EQ(hud().BonusPointsGameOverText->text, "+0");
  EXPECT_FALSE(hud().CountingUp());
}

// As in the training, whose targets are no kills.
TEST_F(HudStatesTest, ASuccessWithNoKillsToMakeCountsItsWholeSecondsAndStops) {
  Play(k_JungleDay_Easy, WavesOf({1}));
  StepFor(1.3f);
  GameController::enemiesShouldDie = 0;
  ASSERT_TRUE(Reaches(SUCCESS));
  const float played = PlayTime();
  ASSERT_NE(played, std::floor(played));
  StepFor(5.0f);
  EXPECT_EQ(hud().totalTimeEndlessText->text,
            GUIManagerInGame::GetTimeString(static_cast<int>(played)));
  EXPECT_EQ(hud().headShotGameOverText->text, "0");
  EXPECT_EQ(hud().BonusPointsGameOverText->text, "+0");
  EXPECT_FALSE(hud().CountingUp());

  hud().maxBonusPoints = 0;
  hud().GameOverStats(0, 50, 0, 0);
  StepFor(3.0f);
  EXPECT_EQ(hud().BonusPointsGameOverText->text, "+0");
}

TEST_F(HudStatesTest, AFrozenFrameLeavesTheFrameRateAsItWas) {
  Play(k_JungleDay_Easy, WavesOf({1}));
  HUDFPS& fps = scene::Create("Rate").Add<HUDFPS>();
  time::SetScale(0.0f);
  Step(3);
  EXPECT_TRUE(std::isfinite(fps.fps));
  EXPECT_EQ(fps.fps, 60.0f);
}

// The range warning stays up for as long as a bomber is near, and goes a second after he leaves;
// his final run keeps the attack sign up throughout.
TEST_F(HudStatesTest, TheBomberWarningLastsWhileHeIsInRangeAndASecondAfter) {
  Play(k_JungleDay_Easy, {{Enemy("Suicide1")}});
  prefs::SetInt(keys::kAutoFire, 0);
  player().hitPoints = player().maximumHitPoints = 5000.0f;
  const Handle<EnemyAI> bomber = scene::FindFirst<EnemyAI>();
  ASSERT_TRUE(bomber && bomber->isSuicideBomber);
  const auto place = [&](float distance) {
    bomber->object().SetPosition(game().player1->position() + Vec3{0, 0, distance});
  };
  const auto up = [] { return hud().suicideAttackWarning->active(); };
  const auto framesUp = [&](int frames, bool attack) {
    int shown = 0;
    for (int frame = 0; frame < frames && bomber; ++frame) {
      Step();
      shown += up() && hud().attackWarning->activeSelf() == attack ? 1 : 0;
    }
    return shown;
  };
  // Holding his ground, he never starts his run.
  bomber->isStaticEnemy = true;
  place(12.0f);
  EXPECT_EQ(framesUp(240, false), 240);

  place(40.0f);
  StepFor(0.9f);
  EXPECT_TRUE(up());
  StepFor(0.2f);
  EXPECT_FALSE(up());

  bomber->isStaticEnemy = false;
  place(12.0f);
  ASSERT_TRUE(StepUntil([&] { return bomber->enemyState == EnemyAI::EnemyState::SuicideAttack; }));
  EXPECT_EQ(framesUp(90, true), 90);
}

// Only wrong content asks for these; each is logged and changes nothing.
TEST_F(HudStatesTest, AWaveOrWaveObjectThatDoesNotExistIsLoggedAndChangesNoCounter) {
  Play(k_JungleDay_Easy, WavesOf({1}));
  const int total = GameController::enemiesShouldDie;
  game().ForceNextWave(1);
  game().ForceNextWaveRepeated(1);
  EXPECT_EQ(game().currentWaveIndex, 0);
  EXPECT_EQ(GameController::enemiesShouldDie, total);
  EXPECT_EQ(GameController::waveIndexCounter, 0);
  EXPECT_EQ(game().WaveObject(7), nullptr);
  ObjectivesManager::instance->AnnounceRow(9, 0.0f);
  LevelSoundManager::instance->PlayLevelASoundEffect(99, true, 0.0f);
  StepFor(1.5f);
  EXPECT_EQ(TakeErrors().size(), 5u);
}

}  // namespace
}  // namespace game
