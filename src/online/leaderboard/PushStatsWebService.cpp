/*
 * Collects the totals of the current game mode into one dictionary, posts it as the addLeaderBoard
 * operation and logs the outcome. The object is destroyed whether the post succeeded or not, so a
 * failed push is not repeated from here.
 */
#include "online/leaderboard/PushStatsWebService.h"

#include "foundation/GameState.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "online/OnlineIdentity.h"
#include "online/leaderboard/LeaderboardServer.h"

namespace game {
namespace {

// Most figures exist twice and the mode picks the set: the plain fields in heroic mode, otherwise
// those ending in Legendary. The medals have one count for both modes.
// GameStatisticsManager::instance must be set before this runs.
Value Totals() {
  const GameState& state = GameState::GetInstance();
  const GameStatisticsManager& s = *GameStatisticsManager::instance;
  const bool heroic = state.IsHeroic();
  return Value::Dictionary({
      {"gameMode", state.currentGameMode},
      {"userName", identity::LeaderboardName()},
      {"totalKills", heroic ? s.totalKills : s.totalKillsLegendary},
      {"totalHeadKills", heroic ? s.totalheadKills : s.totalheadKillsLegendary},
      {"totalShotsFired", heroic ? s.totalShotsFired : s.totalShotsFiredLegendary},
      {"totalShotsHitEnemy", heroic ? s.totalShotsHitEnemy : s.totalShotsHitEnemyLegendary},
      {"totalKillPoints", Truncate(heroic ? s.totalKillPoints : s.totalKillPointsLegendary)},
      {"longestShotDistance", heroic ? s.longestShotDistance : s.longestShotDistanceLegendary},
      {"totalTimePlayed", Truncate(heroic ? s.totalTimePlayed : s.totalTimePlayedLegendary)},
      {"totalMedals", s.totalMedals},
      {"starsEarned", state.GetTotalStarsForCurrentMode()},
  });
}

}  // namespace

Routine PushStatsWebService::Push() {
  // The transfer is a local of the coroutine, so it lives across the wait and the reference to its
  // response stays valid.
  const http::Transfer transfer(LeaderboardRequest("addLeaderBoard", Totals(), "JSON = "));
  co_await transfer.Finished();
  const http::Response& response = transfer.response();
  if (response.ok()) {
    log::Info("Success Push Stats = {}", http::Quote(identity::MaskNames(response.body)));
  } else {
    log::Info("Error = {}", response.error);
  }
  object().Destroy();
}

}  // namespace game
