#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "missions/MissionTest.h"
#include "missions/bombs/BombManager.h"
#include "missions/bombs/BombScript.h"
#include "missions/hostages/HostageManager.h"
#include "missions/hostages/HostageScript.h"
#include "missions/objectives/Checkpoint.h"

namespace game {
namespace {

class HostagesAndBombsTest : public MissionTest {
 protected:
  static HostageManager& hostages() { return *HostageManager::instance; }
  static HostageScript& Hostage(int wave) { return *hostages().hostages[wave][0]; }
  static BombManager& bombs() { return *BombManager::instance; }

  static Captive CaptiveAt(Vec3 position) { return {{position}, position + kForward * 5.0f}; }
};

// A wave forced on before the one before it is saved: the countdown on the HUD goes back to a
// hostage still tied up in the earlier wave, and a wave with nobody in it leaves it as it was.
TEST_F(HostagesAndBombsTest, TheHostageCountdownFollowsTheHostagesStillTiedUpInAnyWave) {
  Play(k_JungleDay_Hostages, WavesOf({1, 1, 1}), [](Level& level) {
    AddHostages(
        level, {{100.0f, {CaptiveAt({0, 0, 40})}}, {50.0f, {CaptiveAt({20, 0, 40})}}, {30.0f, {}}});
  });
  StepFor(1.0f);
  hostages().ActivateHostages(1);
  Step();
  ASSERT_TRUE(Hostage(0).activated);
  Hostage(1).ReleaseHostage();
  EXPECT_EQ(hostages().currentTimerString, Hostage(0).timerString);

  hostages().ActivateHostages(2);
  const std::string shown = hostages().currentTimerString;
  StepFor(1.0f);
  EXPECT_EQ(hostages().currentTimerString, shown);
  EXPECT_NE(shown, "00:00");
}

// Only wrong content asks for these; each is logged and changes nothing.
TEST_F(HostagesAndBombsTest, AHostageWaveThatTheSceneLacksOrGaveNoTimeIsLoggedAndSkipped) {
  Play(k_JungleDay_Hostages, WavesOf({1, 1}), [](Level& level) {
    AddHostages(level, {{100.0f, {CaptiveAt({0, 0, 40})}}, {50.0f, {CaptiveAt({20, 0, 40})}}});
  });
  hostages().waveTimers.pop_back();
  hostages().ActivateHostages(1);
  hostages().ActivateHostages(2);
  hostages().ActivateHostages(-1);
  EXPECT_EQ(TakeErrors().size(), 3u);
  EXPECT_EQ(hostages().currentWave, 0);
  EXPECT_FALSE(Hostage(1).activated);
  EXPECT_FALSE(Hostage(1).object().activeSelf());
}

// The last rescue opens the way out for five minutes; a scene without one still ticks the row.
TEST_F(HostagesAndBombsTest, TheLastRescueInTheTunnelOpensTheExitOrLogsThatThereIsNone) {
  for (const bool exit : {true, false}) {
    SCOPED_TRACE(exit ? "with an exit" : "without");
    Play(k_TunnelHostages_Legendary, WavesOf({1, 1}), [exit](Level& level) {
      AddHostages(level, {{100.0f, {CaptiveAt({0, 0, 40})}}});
      if (exit) AddExit(level, {0, 0, -20});
    });
    Hostage(0).ReleaseHostage();
    EXPECT_EQ(TakeErrors().size(), exit ? 0u : 1u);
    EXPECT_EQ(Ticks(), "x--");
    EXPECT_TRUE(Announces("Get to the extraction point!"));
    if (exit) {
      const Checkpoint& point = *Checkpoint::Tagged();
      EXPECT_TRUE(point.timerStarted);
      EXPECT_EQ(point.timerLimit, 300.0f);
    }
  }
}

// A bomb forced on before the last is defused: once it is defused the HUD shows the earlier one
// again. Coming back to a defused bomb shows its bar, full.
TEST_F(HostagesAndBombsTest, ADefusedBombHandsTheCountdownBackAndShowsItsFullBarOnReturn) {
  Play(k_TunnelBombs, WavesOf({1, 1}), [](Level& level) {
    AddBombs(level, {{120.0f, {{{0, 0, 40}}}}, {90.0f, {{{0, 0, 6}}}}});
  });
  BombScript& early = *bombs().bombs[0][0];
  BombScript& forced = *bombs().bombs[1][0];
  bombs().ActivateBombs(1);
  GoTo({1.4f, 0.0f, 6.0f});
  AimAt(forced.object().position());
  ASSERT_TRUE(StepUntil([&] { return !forced.activated; }, 8.0f));
  EXPECT_TRUE(early.activated);
  EXPECT_EQ(bombs().currentTimerText, early.timerText);
  EXPECT_FALSE(forced.slider->object().activeSelf());

  GoTo({8.0f, 0.0f, 6.0f});
  GoTo({1.4f, 0.0f, 6.0f});
  EXPECT_TRUE(forced.slider->object().activeSelf());
  EXPECT_NEAR(forced.slider->value(), forced.totalDiffuseTime, 0.1f);
}

}  // namespace
}  // namespace game
