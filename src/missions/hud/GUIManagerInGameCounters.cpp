/*
 * Refreshes the display during play: timer, kills, ammunition, health and the warnings. Update
 * calls RefreshGameplay each frame in the GAME state, and this reads the current values from the
 * controller, the statistics and the mission's managers instead of waiting for changes. It also
 * undoes what the pause and settings screens have hidden or shown. The low-health and low-time
 * warnings use the enabled state of their animator as the record of whether they are running.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/tables/MissionDetails.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/audio/LevelSoundManager.h"
#include "missions/bombs/BombManager.h"
#include "missions/hostages/HostageManager.h"
#include "missions/objectives/CollectibleManager.h"
#include "missions/objectives/DestructibleManager.h"

namespace game {
namespace {

using enum AllMissions;

/// Seconds of play before the controls appear.
constexpr float kPanelDelay = 1.5f;

std::string OutOf(int count, int total) {
  // Endless play has no total. The ammunition counter uses this function too, so it shows the same
  // sign there.
  if (GameController::instance->isEndless) return fmt::format("{} / ∞", count);
  return fmt::format("{} / {}", count, total);
}

// Fractions of a second are dropped, so 59.9 shows as 00:59, and a negative time shows as 00:00.
std::string Clock(float seconds) { return GUIManagerInGame::GetTimeString(Truncate(seconds)); }

}  // namespace

void GUIManagerInGame::RefreshGameplay() {
  const GameController& game = *GameController::instance;
  levelTimeText->text = TimerText();
  // Counts only once the mission has begun, so the panel stays hidden through whatever comes
  // before, plus kPanelDelay seconds.
  if (game.missionBegun) timeSinceMissionBegun += time::Delta();
  Show(gamePlayPanelObj, timeSinceMissionBegun > kPanelDelay);
  Show(pauseBtnObj);
  for (const auto& hidden : {settingsPanel, pausePanelObj, successFailedPanelObj}) Hide(hidden);
  Show(joystick, !game.disablePlayerMovement);
  const int minimap = prefs::GetInt(keys::kMinimap);
  // A stored value that is neither on nor off leaves the minimap as it is.
  if (minimap == keys::kOn || minimap == keys::kOff) Show(miniMap, minimap == keys::kOn);
  RefreshCounters();

  if (input::KeyDown(Key::C)) SettingsButton();
  if (sniperZoomSlider->object().active()) {
    sniperZoomSlider->SetValue(sniperZoomSlider->value() + input::Wheel());
  }
}

// Picks the clock that matters in the current mission: a bomb's, a hostage's, a manager's
// countdown or, by default, the time played. Some cases move to timerValueFromCP once their first
// task is done.
std::string GUIManagerInGame::TimerText() const {
  switch (CurrentMission()) {
    case k_TunnelBombs: {
      const Handle<Text> bomb = BombManager::instance->currentTimerText;
      // The handle can be empty, and the display then reads 00:00.
      return bomb ? bomb->text : Clock(0.0f);
    }
    case k_TunnelCollection:
      return Clock(CollectibleManager::instance->timerValue);
    case k_TunnelDestruction: {
      const DestructibleManager& targets = *DestructibleManager::instance;
      return Clock(targets.AllDestroyed() ? timerValueFromCP : targets.timerValue);
    }
    case k_TunnelHostages_Legendary:
      if (HostageManager::instance->AllHostagesSaved()) return Clock(timerValueFromCP);
      [[fallthrough]];
    case k_JungleDay_Hostages:
    case k_CompoundNight_StealthHostage:
    case k_PathwayRescue_Hostage:
      return HostageManager::instance->currentTimerString;
    case k_CompoundNight_Documents:
    case k_PathwayDocuments:
    case k_PathwayBlockage:
      // A value of -1 or less means that no such countdown is set, and the time played is shown
      // instead.
      if (timerValueFromCP > -1.0f) return Clock(timerValueFromCP);
      [[fallthrough]];
    default:
      return Clock(GameStatisticsManager::instance->totalTimePlayedCurrentLevel);
  }
}

void GUIManagerInGame::RefreshCounters() {
  // The boss is not part of the quota. With 20 others the counter ends at 21, which is also the
  // first count that satisfies BossKilled.
  const int boss = MissionIs(k_CompoundNight_Boss) ? 1 : 0;
  killCounter->text = OutOf(KilledAnimals, GameController::enemiesShouldDie + boss);
  ammoCounter->text = OutOf(magazinebullets, totalbullets);

  const MissionDetails& details = MissionDetails::GetInstance();
  const auto* mission = details.FindByNumber(details.GetMissionNumberFromEnum(CurrentMission()));
  // A mission that is not found or has no health set leaves the bar alone, which also avoids
  // dividing by zero.
  if (mission && mission->playerHealth > 0) healthCounter->SetValue(health / mission->playerHealth);
  healthImage->SetFill(1.0f);

  // The cast keeps the fraction, which whole-number division would lose, and a weapon without a
  // magazine size counts as empty.
  const float loaded = totalbulletsPerMagazine > 0
                           ? static_cast<float>(magazinebullets) / totalbulletsPerMagazine
                           : 0.0f;
  // With 15 of 30 rounds and ten icons the product is 5, so icons 0 to 4 show. A single round
  // gives about 0.33 and still lights the first icon, so the row goes dark only when the magazine
  // is empty.
  for (std::size_t i = 0; i < ammoBulletsHUD.size(); ++i) {
    Show(ammoBulletsHUD[i], loaded * ammoBulletsHUD.size() > i);
  }
}

void GUIManagerInGame::AnimateLowHealth() {
  Animator& blink = healthImage->object().Require<Animator>();
  // Lets callers repeat the request while health is low without starting the animation afresh.
  if (blink.enabled()) return;
  blink.SetEnabled(true);
  blink.Play("healthBarAnim");
}

void GUIManagerInGame::DeAnimateLowHealth() {
  healthImage->object().Require<Animator>().SetEnabled(false);
}

void GUIManagerInGame::TriggerLowTime() {
  Animator& pulse = levelTimeText->object().Require<Animator>();
  if (pulse.enabled()) return;
  levelTimeText->color = colors::kRed;
  pulse.SetEnabled(true);
  LevelSoundManager::instance->PlayTimerSound();
}

void GUIManagerInGame::UnTriggerLowTime() {
  Animator& pulse = levelTimeText->object().Require<Animator>();
  if (!pulse.enabled()) return;
  levelTimeText->color = colors::kWhite;
  // The pulse may be stopped at any point, so the text is put back to its normal size by hand.
  levelTimeText->object().SetLocalScale(kOne);
  pulse.SetEnabled(false);
  LevelSoundManager::instance->StopTimerSound();
}

void GUIManagerInGame::EnableSuicideWarning(bool show) { Show(suicideAttackWarning, show); }

// Exactly one of the two labels shows. DisableSuicideWarning later reads the range label to learn
// which kind of warning is up.
void GUIManagerInGame::SetSuicideWarningTypeAttack(bool isAttack) {
  Show(attackWarning, isAttack);
  Show(rangeWarning, !isAttack);
}

void GUIManagerInGame::DisableWarningAfterDelay(float sec) {
  // A bomber in range asks again every frame, so each ask puts the hide off. Stacked hides would
  // fire every frame from the second second on, after the updates that showed the warning, and it
  // would be gone whenever the frame is drawn.
  Cancel(&GUIManagerInGame::DisableSuicideWarning);
  After(sec, &GUIManagerInGame::DisableSuicideWarning);
}

void GUIManagerInGame::DisableSuicideWarning() {
  // The delayed hide removes only the range warning. If the warning has turned into an attack
  // meanwhile, it stays until EnableSuicideWarning(false).
  if (rangeWarning && rangeWarning->activeSelf()) Hide(suicideAttackWarning);
}

}  // namespace game
