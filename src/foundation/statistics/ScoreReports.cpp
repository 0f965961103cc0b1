// What the statistics tell the games services and the tournament service after a mission.

#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "online/platform/GooglePlayServicesManager.h"
#include "online/tournament/TournamentServices.h"

namespace game {
namespace {

using Services = GooglePlayServicesManager;

/// The kills, and the head shots, that earn three achievements in a row.
constexpr int kAchievementSteps[] = {50, 100, 200};

// Posts the achievements whose step the count has reached: 120 posts the first two, for 50 and
// 100. The early return relies on the steps rising, and firstAchievement + step on the three
// achievements having consecutive numbers. Nothing here remembers what was posted, so reached
// steps are posted again on each call.
void ReportSteps(int count, int firstAchievement) {
  for (int step = 0; step < std::ssize(kAchievementSteps); ++step) {
    if (count < kAchievementSteps[step]) return;
    Services::instance->GPSGPostAchievement(firstAchievement + step, 100.0);
  }
}

/// The mission's number after a success, and else "0".
std::string CompletedLevel() {
  // Without a HUD the mission counts as not completed.
  const GUIManagerInGame* hud = GUIManagerInGame::instance.get();
  const bool succeeded = hud && hud->stateGame == GUIManagerInGame::SUCCESS;
  return std::to_string(succeeded ? saved::CurrentLevel() : 0);
}

}  // namespace

// The boards and achievements know only the Heroic totals, whichever mode was played.
void GameStatisticsManager::GPGSPushLeaderboardData() const {
  log::Info("LB PUSH");
  if (!Services::instance) return;
  Services& services = *Services::instance;
  // Seconds become milliseconds, so 90.5 is posted as 90500. In 32 bits the figure would overflow
  // after about 24 days of play.
  const auto milliseconds = static_cast<std::int64_t>(totalTimePlayed * 1000.0f);
  services.GPSGPostScoreToLeaderBoard(Services::l1_timePlayed, milliseconds);
  // Widened to 64 bits before the multiplication; an accuracy of 87 is posted as 8700.
  services.GPSGPostScoreToLeaderBoard(Services::l2_accuracy, std::int64_t{accuracy} * 100);
  services.GPSGPostScoreToLeaderBoard(Services::l3_longestShot, longestShotDistance);
  services.GPSGPostScoreToLeaderBoard(Services::l4_headshots, totalheadKills);
  services.GPSGPostScoreToLeaderBoard(Services::l5_totalKills, totalKills);
}

void GameStatisticsManager::GPGSPushAchievementData() const {
  log::Info("ACH PUSH");
  log::Info("kills:{}", totalKills);
  log::Info("head-kills:{}", totalheadKills);
  log::Info("ACH PUSH");
  if (!Services::instance) return;
  ReportSteps(totalKills, Services::a0_kills_50);
  ReportSteps(totalheadKills, Services::a3_headshots_50);
}

std::string GameStatisticsManager::GetTournamentKey() {
  return prefs::GetString(keys::kTournamentId);
}

// Adds an endless mission to the stored tournament's sums, then sends those sums and not the
// mission's own figures. Each call adds again, so it belongs once at the end of a mission.
void GameStatisticsManager::TournamentSaveStats() const {
  const std::string tournament = GetTournamentKey();
  if (tournament.empty() || !GameController::instance || !GameController::instance->isEndless) {
    return;
  }
  // The tournament's id starts each key, so different tournaments keep separate sums. The new sum
  // comes back as text, ready for PushScores.
  const auto add = [&](std::string_view stem, int amount) {
    const std::string key = tournament + std::string(stem);
    prefs::SetInt(key, prefs::GetInt(key) + amount);
    return std::to_string(prefs::GetInt(key));
  };
  const std::string kills = add(keys::kTotalKills, killsCurrentLevel);
  const std::string headKills = add(keys::kTotalHeadKills, headKillsCurrentLevel);
  const std::string fired = add(keys::kTotalShotsFired, shotsFiredCurrentLevel);
  const std::string hits = add(keys::kTotalShotsHitEnemy, shotsHitEnemyCurrentLevel);
  // Fractions of a second are dropped per mission: 90.7 adds 90.
  const std::string seconds = add(keys::kTotalTimePlayed, Truncate(totalTimePlayedCurrentLevel));
  const std::string longestKey = tournament + std::string(keys::kLongestShotDistance);
  const int longestShot = Truncate(longestShotDistanceCurrentLevel);
  // A best and not a sum: with 80 stored, a shot of 95.6 m stores 95, and one of 70 m changes
  // nothing.
  if (longestShot > prefs::GetInt(longestKey)) prefs::SetInt(longestKey, longestShot);
  prefs::Flush();

  // The figures all go as strings, so two swapped arguments would still compile.
  TournamentServices::Instance().PushScores(
      prefs::GetString(keys::kTournamentUserEmail), prefs::GetString(keys::kTournamentUserId),
      prefs::GetString(keys::kTournamentUserName), tournament, kills, headKills, fired, hits,
      std::to_string(prefs::GetInt(longestKey)), seconds, CompletedLevel());
}

}  // namespace game
