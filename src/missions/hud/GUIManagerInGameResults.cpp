/*
 * Shows the result of a mission and books it. Update calls ShowFailure or ShowSuccess in each
 * frame of a result, but onceStatsUpdate_ lets the booking through only the first time. Booking
 * plays the sound, pays cash, moves the level's statistics into the totals, sends scores and
 * analytics and, after a success outside training, saves progress and stars. Several follow-ups,
 * such as ads and the rating popup, are delayed so that they appear over the finished screen.
 */
#include "engine/render/Render.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/text/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/statistics/PlayerAction.h"
#include "menus/achievements/AchievementsManager.h"
#include "menus/rating/RatePopUpScript.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/leaderboard/PushStatsWebService.h"
#include "player/controls/InputControl.h"
#include "player/look/FPSController.h"

namespace game {
namespace {

/// The first chapter unlocks by this counter; later missions have a key each.
constexpr int kMostMissionsCounted = 23;
constexpr float kInterstitialDelay = 2.25f;

int SecondsPlayed() {
  return Truncate(GameStatisticsManager::instance->totalTimePlayedCurrentLevel);
}

void RaiseTo(std::string_view key, int value) {
  // Progress never goes down: replaying mission 3 with 7 stored leaves the 7.
  if (prefs::GetInt(key) < value) prefs::SetInt(key, value);
}

}  // namespace

void GUIManagerInGame::ShowFailure() {
  // The exchange reads the flag and clears it in one step, so later frames skip the booking. The
  // hint is set afterwards because BeginResult draws a new one.
  if (std::exchange(onceStatsUpdate_, false)) BookFailure();
  ShowResultFrame(false);
  hintOnFailed->text = FailureHint();
}

void GUIManagerInGame::ShowSuccess() {
  ShowResultFrame(true);
  Hide(failedAdPanelObj);
  if (std::exchange(onceStatsUpdate_, false)) BookSuccess();
  hintOnSuccess->text = Hint();
}

void GUIManagerInGame::ShowResultFrame(bool success) {
  gameover = true;
  // A revive offer that is still open when the mission ends would show behind the result.
  for (const auto& hidden : {gamePlayPanelObj, pausePanelObj, settingsPanel, AdHealthMenu,
                             pauseBtnObj, joystick, miniMap}) {
    Hide(hidden);
  }
  const bool endless = GameController::instance->isEndless;
  Show(succesPanelObj, success);
  Show(successAdPanelObj, success);
  // An endless game that ends gets a panel of its own in place of the failure panel, while a
  // success looks the same in both kinds of game.
  Show(failedPanelObj, !success && !endless);
  Show(endlessPanelObj, !success && endless);
  Show(successFailedPanelObj);
  if (FPSController* look = GameController::instance->playerupper->Get<FPSController>()) {
    look->SetEnabled(false);
  }
}

void GUIManagerInGame::BeginResult(const Sound& fanfare) {
  ShowBanner();
  render::ReleaseUnused();
  PlaySound(fanfare);
  GameStatisticsManager::instance->TournamentSaveStats();
  if (playerObj) playerObj->Require<InputControl>().FireUp();
  PickHint();
}

// The statistics, the progress, the stars and the cash of a result are saved together.
void GUIManagerInGame::BookFailure() {
  const PlayerAction action;
  BeginResult(missionFail);
  After(kInterstitialDelay, &GUIManagerInGame::ShowInterstitial);
  // Even a failed mission pays a little, 10 to 20 cash, as the upper bound is excluded.
  PayReward(random::Range(10, 21));
  GameStatisticsManager::instance->UpdateCurrentLevelStatsToTotalStats();
  PushScores();
  AnalyticsManager::GetInstance().MissionFail();
  AnalyticsManager::GetInstance().MissionFailedTime(SecondsPlayed());
  AchievementsManager::GetInstance().UpdateTimeAchievement();
}

void GUIManagerInGame::BookSuccess() {
  const PlayerAction action;
  const bool training = MissionIs(AllMissions::k_Tutorial);
  BeginResult(missionPass);
  if (!training) After(3.0f, &GUIManagerInGame::CheckAndShowRatePopup);
  // When the player may be asked for a rating, the end buttons are enabled after two seconds and
  // no interstitial is queued, so the two do not compete.
  if (CheckRateCriteria()) {
    After(2.0f, &GUIManagerInGame::EnableEndScreenButtons);
  } else {
    After(kInterstitialDelay, &GUIManagerInGame::ShowInterstitial);
  }
  GameStatisticsManager::instance->UpdateCurrentLevelStatsToTotalStats();
  PushScores();
  AnalyticsManager::GetInstance().MissionComplete();
  AnalyticsManager::GetInstance().MissionCompleteTime(SecondsPlayed());

  // In training the stored level is that of whichever mission was launched last.
  if (!training) {
    SaveProgress();
    SaveStars();
  }
  // Comes after SaveProgress so that the count includes the mission just won.
  AchievementsManager::GetInstance().UpdateMissions(saved::MissionsCompleted());
  AchievementsManager::GetInstance().UpdateTimeAchievement();
  // Later missions pay more: level 1 gives 65 and level 10 gives 110. The lower limit makes a
  // stored level of 0 pay 65 as well.
  PayReward(65 + 5 * std::max(saved::CurrentLevel() - 1, 0));
}

void GUIManagerInGame::SaveProgress() {
  const GameState& state = GameState::GetInstance();
  const int level = saved::CurrentLevel();
  if (state.IsHeroic()) {
    // Level 23 still raises the counter, while level 24 only sets its own key below.
    if (level <= kMostMissionsCounted) RaiseTo(keys::kMissionsCompleted, level);
    prefs::SetInt(keys::MissionUnlocked(level), 1);
  } else {
    // Legendary levels are numbered on from the heroic ones: with 30 heroic missions, level 32 is
    // stored as 2.
    RaiseTo(keys::kMissionsCompletedLegendary, level - state.totalMissionsHeroic);
  }
}

void GUIManagerInGame::SaveStars() {
  const int stars = GameStatisticsManager::instance->CalculateRewardedStarts();
  RaiseTo(keys::Rewards(GameState::GetInstance().currentGameMode, saved::CurrentLevel()), stars);
  prefs::Flush();
  // Listeners get the stars of this run, even when a better result stays in the preferences.
  onRated.Raise(stars);
}

void GUIManagerInGame::PayReward(int cash) {
  // Kept in a member because the reward images appear a second later, when the argument is gone.
  randomCash = cash;
  GameStatisticsManager::instance->IncrementCash(cash);
  After(1.0f, &GUIManagerInGame::ShowSuccessRewardImages);
}

void GUIManagerInGame::PushScores() {
  if (prefs::GetString(keys::kLeaderboardUserName).empty()) {
    log::Info("USER NOT REGISTERED TO GOOGLE PLAY");
    return;
  }
  Object& courier = scene::Create("PushScores");
  // The player may leave the result screen at any moment, and the object that sends the scores
  // must outlive the scene to finish its work.
  courier.KeepAcrossScenes();
  courier.Add<PushStatsWebService>();
}

bool GUIManagerInGame::CheckRateCriteria() const { return RatePopUpScript::RatePopupCriteria(); }

void GUIManagerInGame::CheckAndShowRatePopup() {
  if (rpScript) rpScript->CheckAndShowPopup();
}

}  // namespace game
