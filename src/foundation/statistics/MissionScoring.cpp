// The running mission's score: kill points and their popups, the totals, the stars.

#include "engine/audio/AudioSource.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/SoundSettings.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "missions/GUIManagerInGame.h"

namespace game {
namespace {

constexpr float kPopupLingerSeconds = 0.25f;
// Physics steps over which one award is fed into the saved total: 60 points go in as 2 a step.
constexpr int kKillPointSteps = 30;

/// The most that the longest shot, and the mission's time, each add to the stars.
constexpr float kBonusStars = 0.5f;
constexpr float kFullBonusShotMetres = 100.0f;

/// In seconds, for missions 1 to 40.
constexpr float kIdealTimes[] = {93,  174, 87,  71,  151, 118, 127,  108,  127,  116,
                                 164, 94,  72,  122, 180, 180, 180,  180,  180,  180,
                                 180, 390, 330, 210, 300, 210, 240,  240,  180,  210,
                                 240, 240, 300, 300, 300, 300, 9999, 9999, 9999, 9999};
constexpr float kIdealTimeElsewhere = 60.0f;

// Expects a whole above zero, which CalculateRewardedStarts makes sure of before it calls. The
// cast keeps the fraction that integer division would drop, so 3 of 4 gives 0.75.
float Share(int part, int whole) {
  return Clamp01(static_cast<float>(part) / static_cast<float>(whole));
}

}  // namespace

void GameStatisticsManager::ResetCurrentLevelPoints() {
  killsCurrentLevel = 0;
  headKillsCurrentLevel = 0;
  shotsFiredCurrentLevel = 0;
  shotsHitEnemyCurrentLevel = 0;
  accuracyCurrentLevel = 0;
  killPointsCurrentLevel = 0;
  longestShotDistanceCurrentLevel = 0.0f;
}

void GameStatisticsManager::UpdateCurrentLevelAccuracy() {
  accuracyCurrentLevel = Accuracy(shotsHitEnemyCurrentLevel, shotsFiredCurrentLevel);
}

// Head shots have one popup and other kills another, and each shows a single award at a time.
// While the wanted one is up, the award goes to AwaitPopup, and its points count only when its
// turn comes.
void GameStatisticsManager::GiveKillPoints(int points, bool headShot) {
  if (Popup(headShot).activeSelf()) {
    Run(&GameStatisticsManager::AwaitPopup, points, headShot);
    return;
  }
  GiveBonusPts(points);
  Run(&GameStatisticsManager::UpdateKillPointsUI, points, headShot);
  Popup(headShot).SetActive(true);
  if (headShot && SoundEffectsOn()) object().Require<AudioSource>().PlayOneShot(headShotAudio);
}

// The level's points rise at once, while the saved total climbs over the following physics steps.
void GameStatisticsManager::GiveBonusPts(int points) {
  killPointsCurrentLevel += points;
  Run(&GameStatisticsManager::UpdateTotalKillPoints, points);
}

Object& GameStatisticsManager::Popup(bool headShot) const {
  return headShot ? *killPointsHeadObj : *killPointsObj;
}

// Calling GiveKillPoints again repeats the check, so of several waiting awards the first to resume
// takes the popup and the others go on waiting.
Routine GameStatisticsManager::AwaitPopup(int points, bool headShot) {
  while (Popup(headShot).activeSelf()) co_await NextPhysicsStep();
  GiveKillPoints(points, headShot);
}

Routine GameStatisticsManager::UpdateKillPointsUI(int points, bool headShot) {
  const Handle<Text> label = headShot ? killpointsHeadText : killpointsText;
  // t runs from 0 towards 1, so an award of 50 reads +25 halfway.
  for (float t = 0.0f; t <= 1.0f; t += time::kPhysicsStep) {
    label->text = fmt::format("+{}", Truncate(t * static_cast<float>(points)));
    co_await NextPhysicsStep();
  }
  // Adding up float steps may end the loop short of t = 1, so the exact figure is written last.
  label->text = fmt::format("+{}", points);
  co_await Seconds(kPopupLingerSeconds);
  Popup(headShot).SetActive(false);
}

// updatingPrev_ lets one award at a time into the total. Nothing is awaited between leaving the
// wait and setting the flag, so two routines cannot both pass. The total is saved once, after the
// last step.
Routine GameStatisticsManager::UpdateTotalKillPoints(int points) {
  while (updatingPrev_) co_await NextPhysicsStep();
  updatingPrev_ = true;
  for (int step = 0; step < kKillPointSteps; ++step) {
    CurrentTotals().killPoints += static_cast<float>(points) / kKillPointSteps;
    co_await NextPhysicsStep();
  }
  updatingPrev_ = false;
  SaveStats();
}

// Adds the level's counters without clearing them, so a second call for the same mission would
// count it twice. Accuracy is worked out first because GameOverStats is given it, and the totals
// are complete before they are saved and pushed.
void GameStatisticsManager::UpdateCurrentLevelStatsToTotalStats() {
  UpdateCurrentLevelAccuracy();
  const int longestShot = Truncate(longestShotDistanceCurrentLevel);
  // The totals are changed through a const object, so its members must refer to the stored
  // counters and not hold copies.
  const Totals totals = CurrentTotals();
  totals.kills += killsCurrentLevel;
  totals.headKills += headKillsCurrentLevel;
  totals.shotsFired += shotsFiredCurrentLevel;
  totals.shotsHitEnemy += shotsHitEnemyCurrentLevel;
  totals.timePlayed += totalTimePlayedCurrentLevel;
  totals.longestShotDistance = std::max(totals.longestShotDistance, longestShot);

  if (GUIManagerInGame::instance) {
    GUIManagerInGame::instance->GameOverStats(headKillsCurrentLevel, accuracyCurrentLevel,
                                              longestShot, 0);
  }
  SaveStats();
  GPGSPushLeaderboardData();
  GPGSPushAchievementData();
}

// Head shots and hits give up to 1 star each, range and speed up to 0.5 each, so the sum is at
// most 3. With 2 head shots in 4 kills, 8 hits in 10 shots, a 60 m shot and 186 s against an ideal
// 93 s, it is 0.5 + 0.8 + 0.3 + 0.25 = 1.85, which rounds to 2.
int GameStatisticsManager::CalculateRewardedStarts() const {
  // Also keeps both Share calls below from dividing by zero.
  if (killsCurrentLevel == 0 || shotsFiredCurrentLevel == 0) return 0;
  const float headShots = Share(headKillsCurrentLevel, killsCurrentLevel);
  const float hits = Share(shotsHitEnemyCurrentLevel, shotsFiredCurrentLevel);
  const float range = Clamp(longestShotDistanceCurrentLevel * kBonusStars / kFullBonusShotMetres,
                            0.0f, kBonusStars);
  // A time of zero cannot be divided by and earns the full bonus, as does finishing within the
  // ideal time.
  const float speed = totalTimePlayedCurrentLevel == 0.0f
                          ? kBonusStars
                          : Clamp(IdealMissionTime() * kBonusStars / totalTimePlayedCurrentLevel,
                                  0.0f, kBonusStars);
  const float stars = headShots + hits + range + speed;
  log::Info("Stars Calculated: {} ---- Criterias: {},{},{},{}", stars, headShots, hits, range,
            speed);
  return RoundToInt(stars);
}

// Mission 2 reads the second entry, 174. A number outside the table gets kIdealTimeElsewhere, so
// the index stays within bounds.
float GameStatisticsManager::IdealMissionTime() {
  const int mission = NumberOf(GameState::GetInstance().currentMission);
  const bool listed = mission >= 1 && mission <= std::ssize(kIdealTimes);
  return listed ? kIdealTimes[mission - 1] : kIdealTimeElsewhere;
}

}  // namespace game
