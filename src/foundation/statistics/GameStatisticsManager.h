#pragma once

#include "foundation/Common.h"

namespace engine {
class Text;
}

namespace game {

/// The player's cash and medals, the lifetime statistics of both modes, and the score of the
/// running mission. It lives on the managers object, for the whole run.
class GameStatisticsManager final : public Component {
 public:
  static inline Handle<GameStatisticsManager> instance;

  /// Whoever changes one of these also writes its preference; the methods below do both.
  int totalMedals = 0;
  int totalCash = 1000;

  // Lifetime totals of the Heroic mode.
  int totalKills = 0;
  int totalheadKills = 0;
  int totalShotsFired = 0;
  int totalShotsHitEnemy = 0;
  int accuracy = 0;  ///< Percent, as of the latest LoadStats.
  float totalKillPoints = 0.0f;
  int longestShotDistance = 0;   ///< Metres.
  float totalTimePlayed = 0.0f;  ///< Seconds.

  int totalKillsLegendary = 0;
  int totalheadKillsLegendary = 0;
  int totalShotsFiredLegendary = 0;
  int totalShotsHitEnemyLegendary = 0;
  int accuracyLegendary = 0;
  float totalKillPointsLegendary = 0.0f;
  int longestShotDistanceLegendary = 0;
  float totalTimePlayedLegendary = 0.0f;

  // The running mission. Weapons, enemies and the HUD count these up.
  int killsCurrentLevel = 0;
  int headKillsCurrentLevel = 0;
  int shotsFiredCurrentLevel = 0;
  int shotsHitEnemyCurrentLevel = 0;
  int accuracyCurrentLevel = 0;
  int killPointsCurrentLevel = 0;
  float longestShotDistanceCurrentLevel = 0.0f;
  float totalTimePlayedCurrentLevel = 0.0f;

  /// The popups of a body kill and a head shot. Both must start hidden.
  Handle<Object> killPointsObj;
  Handle<Object> killPointsHeadObj;
  Handle<Text> killpointsText;
  Handle<Text> killpointsHeadText;
  std::string headShotAudio;
  /// By mission number - 1.
  std::vector<int> missionCashOnSuccess;
  std::vector<int> missionCashOnFail;

  void LoadStats();
  void SaveStats();
  /// Negative amounts spend, and nothing keeps the balance above zero.
  void IncrementCash(int amount);
  void IncrementMedals(int amount);
  /// Counts the medals in one by one, under the HUD's medal animation.
  void AddMedals(int amount);
  void OffMedalAnim();
  void OffCashAnim();
  /// The grants of the first run.
  void EnablePlayerPrefs();
  /// Opens every mission, for testing.
  static void EnableTestPlayerPrefs();

  /// Leaves the mission time alone.
  void ResetCurrentLevelPoints();
  void UpdateCurrentLevelAccuracy();
  /// The points count once their popup shows, which waits for an earlier one of its kind.
  void GiveKillPoints(int points, bool headShot);
  void GiveBonusPts(int points);
  /// Folds the mission into the lifetime totals, saves them and reports them.
  void UpdateCurrentLevelStatsToTotalStats();
  /// The mission's stars, 0 to 3.
  int CalculateRewardedStarts() const;
  static float IdealMissionTime();

  /// Adds an endless mission to the joined tournament, if there is one.
  void TournamentSaveStats() const;
  /// The id of the joined tournament, or nothing.
  static std::string GetTournamentKey();

 private:
  /// The lifetime fields of one mode.
  struct Totals {
    std::string_view keySuffix;
    int& kills;
    int& headKills;
    int& shotsFired;
    int& shotsHitEnemy;
    int& accuracy;
    float& killPoints;
    int& longestShotDistance;
    float& timePlayed;
  };

  void Awake() override;
  void Start() override;

  Totals HeroicTotals();
  Totals LegendaryTotals();
  Totals CurrentTotals();
  static int Accuracy(int hits, int shots);

  Routine CountInMedals(int amount);
  Object& Popup(bool headShot) const;
  Routine AwaitPopup(int points, bool headShot);
  Routine UpdateKillPointsUI(int points, bool headShot);
  Routine UpdateTotalKillPoints(int points);
  void GPGSPushLeaderboardData() const;
  void GPGSPushAchievementData() const;

  bool updatingPrev_ = false;  ///< Kill points are being counted in.
  bool updatingPrevMeds_ = false;
};

}  // namespace game
