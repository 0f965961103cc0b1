/*
 * Runs the in-game screen as a state machine: Update looks at stateGame and refreshes play, pause,
 * settings or a result accordingly. During play it also checks the mission's EndRule, which leads
 * through DeclareSuccess to SUCCESS, while FailMission leads to FAILED. The handlers run again
 * each frame for as long as their state lasts, so work that must happen once is guarded by flags
 * such as successPending_. Awake and Start must first reset the flags, the time scale and the
 * static kill count.
 */
#include "missions/GUIManagerInGame.h"

#include "ads/AdsManager_QMX.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SoundSettings.h"
#include "foundation/Tags.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/achievements/AchievementsManager.h"
#include "missions/CurrentMission.h"
#include "missions/GameController.h"
#include "missions/audio/LevelSoundManager.h"
#include "missions/hud/EndRule.h"
#include "missions/legacy/GUI_Controller.h"

namespace game {
namespace {

using enum AllMissions;

constexpr std::string_view kUpgradeHint =
    "Upgrade weapons from shop to increase weapon performance.";
// The upgrade hint fills four of the ten slots, so it comes up more often than any other. PickHint
// takes its range from the size of this array, so entries can be added freely.
constexpr std::string_view kHints[] = {
    "Strafe to avoid heavy damage during gunfights whenever possible.",
    "Use cover behind walls when fighting to avoid enemy fire.",
    "Rifles are powerful than pistols. Use them as much as you can.",
    "Take out one enemy at a time. Don't over burden yourself.",
    "Flee contact if you are taking too much damage and re-work your attack strategy.",
    "You may use silencer gun for stealth killing isolated enemies",
    kUpgradeHint,
    kUpgradeHint,
    kUpgradeHint,
    kUpgradeHint,
};

/// Seconds between winning and the result screen, in which the player can still die.
constexpr float kSuccessDelay = 3.0f;

}  // namespace

void GUIManagerInGame::Awake() {
  render::ReleaseUnused();
  instance = this;
  PickHint();
  ResetFlags();
  // A pause sets the time scale to 0, and a scene that started with that value would stand still.
  time::SetScale(1.0f);
  if (!MissionIs(k_Tutorial)) Show(nightVisionButton, GameState::GetInstance().IsNightMission());
  Hide(gamePlayPanelObj);
}

void GUIManagerInGame::ResetFlags() {
  gamestart = true;
  gameover = false;
  resume = true;
  missionfailed = false;
  missionSuccess = false;
}

void GUIManagerInGame::Start() {
  if (AdsManager_QMX::_instance) AdsManager_QMX::_instance->Hide_AdmobBanner_TopCenter();
  app::KeepScreenAwake(true);
  playerObj = scene::FindWithTag(tags::kPlayer);
  powerUpNotifier = scene::FindWithTag(tags::kPowerUp);
  sniperZoomScope = scene::Find("SniperZoomCanvas");
  Hide(sniperZoomScope);
  if (!MissionIs(k_Tutorial)) PrepareMissionPanels();

  ResetFlags();
  // The count is static and outlives the scene. Kills left from the last mission would otherwise
  // count towards this one's quota.
  KilledAnimals = 0;
  GameStatisticsManager::instance->totalTimePlayedCurrentLevel = 0.0f;
  GameStatisticsManager::instance->ResetCurrentLevelPoints();
  if (prefs::GetInt(keys::kSoundFx) == 0) prefs::SetInt(keys::kSoundFx, keys::kOn);

  Hide(suicideAttackWarning);
  sniperZoomSlider->minValue = minZoom;
  sniperZoomSlider->maxValue = maxZoom;
  sniperZoomSlider->SetValue((maxZoom - minZoom) * 0.5f);
  Hide(sniperZoomSlider->object());
  // AnimateLowHealth returns at once while the animator is enabled, so it has to start disabled
  // for the first warning to show.
  DeAnimateLowHealth();
}

void GUIManagerInGame::PrepareMissionPanels() {
  SetEndScreenButtons(false);
  Hide(loadingPanel);
  Hide(injectionPanel);
  Show(endlessStatsPanel, GameController::instance->isEndless);
  Show(otherStatsPanel, !GameController::instance->isEndless);
}

void GUIManagerInGame::Update() {
  GameStatisticsManager& statistics = *GameStatisticsManager::instance;
  if (!MissionIs(k_Tutorial)) {
    Show(watchVideoGiftBox,
         successFailedPanelObj->active() && !giftBoxVideoAvailed && RewardedAdAvailable());
  }
  totalPointsText->text = std::to_string(statistics.totalCash);
  totalMedalsText->text = std::to_string(statistics.totalMedals);

  if (stateGame != GAME && stateGame != EMPTY && LevelSoundManager::instance) {
    LevelSoundManager::instance->PauseBgMusic();
  }
  switch (stateGame) {
    case GAME:
      // This may change stateGame, but the rest of the case still runs. The result screen
      // therefore first appears in the next frame.
      CheckMissionEndStatus();
      statistics.totalTimePlayedCurrentLevel += time::Delta();
      AchievementsManager::GetInstance().UpdateTime(time::Delta());
      RefreshGameplay();
      break;
    case PAUSE:
      ShowPause();
      break;
    case SETTINGS:
      ShowSettings();
      break;
    case FAILED:
      ShowFailure();
      break;
    case SUCCESS:
      ShowSuccess();
      break;
    case EMPTY:
      break;
  }
  if (input::KeyDown(Key::Backspace)) Retry();
}

void GUIManagerInGame::ShowPause() {
  for (const auto& hidden :
       {pauseBtnObj, settingsButton, gamePlayPanelObj, successFailedPanelObj, joystick, miniMap}) {
    Hide(hidden);
  }
  Show(pausePanelObj);
  hint->text = Hint();
}

void GUIManagerInGame::ShowSettings() {
  for (const auto& hidden :
       {pauseBtnObj, settingsButton, gamePlayPanelObj, successFailedPanelObj, joystick}) {
    Hide(hidden);
  }
  Show(settingsPanel);
  // The same key opens the settings from RefreshGameplay. Update runs only one case per frame, so
  // the press that opens them does not also close them.
  if (input::KeyDown(Key::C)) Resume();
}

// Keeps the index and not the text, because the panels ask for the hint each frame. Drawing inside
// Hint would make the words change all the time.
void GUIManagerInGame::PickHint() { hintno_ = random::Range(0, int{std::size(kHints)}); }

std::string GUIManagerInGame::Hint() const { return Localized(kHints[hintno_]); }

// A sniper kill takes precedence over the weapon advice for hostage stealth missions, and the
// drawn hint is used when neither applies.
std::string GUIManagerInGame::FailureHint() const {
  if (killedBySniper) return Localized("Alarm Raised! You were killed by enemy sniper.");
  if (!GameState::GetInstance().IsHostageStealthMission()) return Hint();
  return Localized("Recommended Weapon = M1911S");
}

// Kills beyond the quota do no harm, and a quota of 0 is met before the first kill.
bool GUIManagerInGame::AllKilled() { return KilledAnimals >= GameController::enemiesShouldDie; }

void GUIManagerInGame::CheckMissionEndStatus() {
  const EndRule& rule = EndRule::Of(CurrentMission());
  if (successPending_ && rule.won()) {
    // The won test can stay true throughout the success delay, so the flag is cleared at once.
    // Otherwise each frame would conclude the mission again and queue another DeclareSuccess.
    successPending_ = false;
    rule.Conclude(milestonePending_);
    if (MissionIs(k_TunnelDark)) {
      DeclareSuccess();
    } else {
      After(kSuccessDelay, &GUIManagerInGame::DeclareSuccess);
    }
  }
  if (milestonePending_ && rule.milestone && rule.milestone()) {
    milestonePending_ = false;
    // successPending_ is already false if the mission was won above. If the last hostage was freed
    // before the last kill, the milestone gets true and no reminder is announced; if the guards
    // fall first, it gets false and the reminder comes.
    rule.atMilestone(!successPending_);
  }
}

void GUIManagerInGame::DeclareSuccess() {
  // The player may have died during the success delay, and then the failure stands.
  if (missionfailed) return;
  resume = false;
  missionSuccess = true;
  stateGame = SUCCESS;
}

void GUIManagerInGame::FailMission() {
  GUI_Controller::resume = false;
  GUI_Controller::missionfailed = true;
  missionfailed = true;
  stateGame = FAILED;
}

void GUIManagerInGame::FailMissionWithWait(float sec) {
  After(sec, &GUIManagerInGame::FailMission);
}

std::string GUIManagerInGame::GetTimeString(int seconds) {
  // A countdown that has run below zero shows as 00:00. Minutes are not split into hours: 210
  // gives 03:30 and 3725 gives 62:05.
  seconds = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void GUIManagerInGame::PlaySound(const Sound& sound) {
  if (SoundEffectsOn()) object().Require<AudioSource>().PlayOneShot(sound);
}

bool GUIManagerInGame::RewardedAdAvailable() {
  return AdsManager_QMX::_instance && AdsManager_QMX::_instance->IsRewardedAdAvailable();
}

}  // namespace game
