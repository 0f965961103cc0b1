/*
 * Records how an enemy was hit and turns his death into points, achievements and mission counts.
 * RecordHit must see each hit, the fatal one included, before BookKill reads the totals.
 * CountDeath and CountObjectiveKill stand apart from the record and only advance shared counters.
 */
#include "enemies/damage/KillRecord.h"

#include "foundation/GameState.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/achievements/AchievementsManager.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/legacy/GUI_Controller.h"
#include "missions/objectives/ObjectivesManager.h"

namespace game {
namespace {

constexpr int kHeadKillPoints = 50;
constexpr int kQuickKillPoints = 25;
constexpr float kQuickKillSeconds = 5.0f;

}  // namespace

void KillRecord::RecordHit(bool isHeadShot, bool fatal) {
  const bool byKnife = GameState::GetInstance().currentWeapon == AllGuns::Knife;
  // A knife blow to the head counts as a body hit.
  ++(isHeadShot && !byKnife ? hitHeadShotCount : hitBodyShotCount);
  // A negative time means not hit yet. An enemy killed by his first hit therefore gets a kill time
  // of 0.
  if (firstHitTime_ < 0.0f) firstHitTime_ = time::Now();
  if (fatal) timeTakenToKillFromFirstHit = time::Now() - firstHitTime_;
}

bool KillRecord::BookKill(float distance) const {
  GameStatisticsManager& statistics = *GameStatisticsManager::instance;
  AchievementsManager& achievements = AchievementsManager::GetInstance();
  ++statistics.killsCurrentLevel;
  achievements.UpdateTotalKills();
  achievements.UpdateWeaponKills();
  // Head hits must outnumber body hits, and the two bonuses never add up. Two head hits and one
  // body hit earn 50; one of each earns 25 if the kill took 3 seconds and nothing if it took 6.
  if (hitHeadShotCount > hitBodyShotCount) {
    ++statistics.headKillsCurrentLevel;
    achievements.UpdateHeadKills();
    statistics.GiveKillPoints(kHeadKillPoints, true);
  } else if (timeTakenToKillFromFirstHit < kQuickKillSeconds) {
    statistics.GiveKillPoints(kQuickKillPoints, false);
  }
  statistics.UpdateCurrentLevelAccuracy();

  // Equalling the longest shot is not a new record.
  if (distance <= statistics.longestShotDistanceCurrentLevel) return false;
  statistics.longestShotDistanceCurrentLevel = distance;
  return true;
}

void CountDeath() {
  ++GUI_Controller::KilledAnimals;
  ++GUIManagerInGame::KilledAnimals;
  ++GameController::waveIndexCounter;
}

// The two member pointers choose which pair of counters to use, so one function serves several
// kinds of enemy.
void CountObjectiveKill(std::string_view term, int ObjectivesManager::*died,
                        int ObjectivesManager::*total) {
  ObjectivesManager* objectives = ObjectivesManager::instance.get();
  if (!objectives) return;
  const int count = ++(objectives->*died);
  AnnounceCount(term, " ", count, objectives->*total);
  // Equality completes the objective once: with a total of 4, the fourth death does it and a fifth
  // does not repeat it.
  if (count == objectives->*total) CompleteObjective(0);
}

}  // namespace game
