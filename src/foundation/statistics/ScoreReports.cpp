// What the statistics tell the games services and the tournament service after a mission.

#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"

namespace game {

void GameStatisticsManager::GPGSPushLeaderboardData() const { log::Info("LB PUSH"); }

void GameStatisticsManager::GPGSPushAchievementData() const {
  log::Info("ACH PUSH");
  log::Info("kills:{}", totalKills);
  log::Info("head-kills:{}", totalheadKills);
  log::Info("ACH PUSH");
}

std::string GameStatisticsManager::GetTournamentKey() {
  return prefs::GetString(keys::kTournamentId);
}

void GameStatisticsManager::TournamentSaveStats() const {
  const std::string tournament = GetTournamentKey();
  if (tournament.empty() || !GameController::instance || !GameController::instance->isEndless) {
    return;
  }
  const auto add = [&](std::string_view stem, int amount) {
    const std::string key = tournament + std::string(stem);
    prefs::SetInt(key, prefs::GetInt(key) + amount);
  };
  add(keys::kTotalKills, killsCurrentLevel);
  add(keys::kTotalHeadKills, headKillsCurrentLevel);
  add(keys::kTotalShotsFired, shotsFiredCurrentLevel);
  add(keys::kTotalShotsHitEnemy, shotsHitEnemyCurrentLevel);
  add(keys::kTotalTimePlayed, Truncate(totalTimePlayedCurrentLevel));
  const std::string longestKey = tournament + std::string(keys::kLongestShotDistance);
  const int longestShot = Truncate(longestShotDistanceCurrentLevel);
  if (longestShot > prefs::GetInt(longestKey)) prefs::SetInt(longestKey, longestShot);
  prefs::Flush();
}

}  // namespace game
