// The currencies and lifetime totals, and how they are kept in the preferences.

#include "foundation/statistics/GameStatisticsManager.h"

#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "missions/GUIManagerInGame.h"

namespace game {
namespace {

// Granted by EnablePlayerPrefs on the first run only, so a change here leaves existing players as
// they are.
constexpr int kStartingGrenades = 3;
constexpr int kStartingArmor = 1;
constexpr int kStartingMedals = 7;
constexpr int kStartingCash = 350;
constexpr float kMedalAnimationSeconds = 2.5f;

std::string Key(std::string_view stem, std::string_view suffix) {
  return fmt::format("{}{}", stem, suffix);
}

// Takes a pointer to member so that one check covers both a missing HUD and an unassigned part;
// either way nothing happens.
void ShowOnHud(Handle<Object> GUIManagerInGame::*part, bool shown) {
  GUIManagerInGame* hud = GUIManagerInGame::instance.get();
  if (hud && hud->*part) (hud->*part)->SetActive(shown);
}

}  // namespace

void GameStatisticsManager::Awake() {
  if (!instance) instance = this;
  // Comes after `instance` is set, because the first-run grants are written through it.
  EnablePlayerPrefs();
  prefs::Flush();
}

void GameStatisticsManager::Start() {
  object().KeepAcrossScenes();
  LoadStats();
}

void GameStatisticsManager::LoadStats() {
  // The structs are temporary and const, but their members are references, so the assignments
  // reach this object's own fields.
  for (const Totals& totals : {HeroicTotals(), LegendaryTotals()}) {
    const std::string_view mode = totals.keySuffix;
    totals.kills = prefs::GetInt(Key(keys::kTotalKills, mode));
    totals.headKills = prefs::GetInt(Key(keys::kTotalHeadKills, mode));
    totals.shotsFired = prefs::GetInt(Key(keys::kTotalShotsFired, mode));
    totals.shotsHitEnemy = prefs::GetInt(Key(keys::kTotalShotsHitEnemy, mode));
    totals.killPoints = prefs::GetFloat(Key(keys::kTotalKillPoints, mode));
    totals.longestShotDistance = prefs::GetInt(Key(keys::kLongestShotDistance, mode));
    totals.timePlayed = prefs::GetFloat(Key(keys::kTotalTimePlayed, mode));
    // Derived anew from the loaded counts; SaveStats does not write it.
    totals.accuracy = Accuracy(totals.shotsHitEnemy, totals.shotsFired);
  }
  totalMedals = prefs::GetInt(keys::kTotalMedals);
  totalCash = prefs::GetInt(keys::kTotalCash);
}

// Writes what LoadStats reads, under the same keys; a new total must be added to both, and to
// Totals with its two factories.
void GameStatisticsManager::SaveStats() {
  for (const Totals& totals : {HeroicTotals(), LegendaryTotals()}) {
    const std::string_view mode = totals.keySuffix;
    prefs::SetInt(Key(keys::kTotalKills, mode), totals.kills);
    prefs::SetInt(Key(keys::kTotalHeadKills, mode), totals.headKills);
    prefs::SetInt(Key(keys::kTotalShotsFired, mode), totals.shotsFired);
    prefs::SetInt(Key(keys::kTotalShotsHitEnemy, mode), totals.shotsHitEnemy);
    prefs::SetFloat(Key(keys::kTotalKillPoints, mode), totals.killPoints);
    prefs::SetInt(Key(keys::kLongestShotDistance, mode), totals.longestShotDistance);
    prefs::SetFloat(Key(keys::kTotalTimePlayed, mode), totals.timePlayed);
  }
  prefs::SetInt(keys::kTotalMedals, totalMedals);
  prefs::SetInt(keys::kTotalCash, totalCash);
  prefs::Flush();
}

void GameStatisticsManager::IncrementCash(int amount) {
  totalCash += amount;
  prefs::SetInt(keys::kTotalCash, totalCash);
  prefs::Flush();
}

void GameStatisticsManager::IncrementMedals(int amount) {
  totalMedals += amount;
  prefs::SetInt(keys::kTotalMedals, totalMedals);
  prefs::Flush();
}

// The animation's timer and the counting run separately: the popup goes off after 2.5 seconds,
// while the count takes one physics step per medal.
void GameStatisticsManager::AddMedals(int amount) {
  ShowOnHud(&GUIManagerInGame::medalsGainedAnim, true);
  After(kMedalAnimationSeconds, &GameStatisticsManager::OffMedalAnim);
  Run(&GameStatisticsManager::CountInMedals, amount);
}

// Calls queue up on `updatingPrevMeds_`, so one count runs at a time. The total rises in memory
// step by step and is saved once, after the last medal.
Routine GameStatisticsManager::CountInMedals(int amount) {
  while (updatingPrevMeds_) co_await NextPhysicsStep();
  updatingPrevMeds_ = true;
  for (int added = 0; added < amount; ++added) {
    ++totalMedals;
    co_await NextPhysicsStep();
  }
  updatingPrevMeds_ = false;
  SaveStats();
}

void GameStatisticsManager::OffMedalAnim() {
  ShowOnHud(&GUIManagerInGame::medalsGainedAnim, false);
}

void GameStatisticsManager::OffCashAnim() { ShowOnHud(&GUIManagerInGame::cashGainedAnim, false); }

// Does nothing once kFirstTimeLoaded is set. Otherwise it stores the grants, which Awake then
// flushes and LoadStats reads back in Start.
void GameStatisticsManager::EnablePlayerPrefs() {
  if (prefs::GetInt(keys::kFirstTimeLoaded) != 0) return;
  instance->totalMedals = kStartingMedals;
  instance->totalCash = kStartingCash;
  prefs::SetInt(keys::kTotalMedals, kStartingMedals);
  prefs::SetInt(keys::kTotalCash, kStartingCash);
  prefs::SetInt(keys::kGrenades, kStartingGrenades);
  prefs::SetInt(keys::kHasArmor, kStartingArmor);
  prefs::SetInt(keys::kAutoFire, keys::kOn);
  prefs::SetInt(keys::kFirstTimeLoaded, 1);
}

void GameStatisticsManager::EnableTestPlayerPrefs() {
  constexpr int kFirstChapterSize = 24;
  constexpr int kStarsEach = 2;
  const GameState& state = GameState::GetInstance();
  // Stored as 23, while the last loop gives stars to missions 1 to 24, in the current mode only.
  prefs::SetInt(keys::kMissionsCompleted, kFirstChapterSize - 1);
  for (int sequence = 0; sequence <= state.totalMissionsHeroic; ++sequence) {
    prefs::SetInt(keys::MissionUnlocked(sequence), 1);
  }
  for (int mission = 1; mission <= kFirstChapterSize; ++mission) {
    prefs::SetInt(keys::Rewards(state.currentGameMode, mission), kStarsEach);
  }
}

// The values are bound by position, so they must follow the order of the fields in Totals; a swap
// of two ints would compile.
GameStatisticsManager::Totals GameStatisticsManager::HeroicTotals() {
  return {"",       totalKills,      totalheadKills,      totalShotsFired, totalShotsHitEnemy,
          accuracy, totalKillPoints, longestShotDistance, totalTimePlayed};
}

GameStatisticsManager::Totals GameStatisticsManager::LegendaryTotals() {
  return {"Legendary",
          totalKillsLegendary,
          totalheadKillsLegendary,
          totalShotsFiredLegendary,
          totalShotsHitEnemyLegendary,
          accuracyLegendary,
          totalKillPointsLegendary,
          longestShotDistanceLegendary,
          totalTimePlayedLegendary};
}

// The references lead to the live fields, so writing through the result changes the lifetime
// totals.
GameStatisticsManager::Totals GameStatisticsManager::CurrentTotals() {
  return GameState::GetInstance().IsHeroic() ? HeroicTotals() : LegendaryTotals();
}

// Whole percent, cut off and not rounded: 2 hits of 3 shots give 66. Without the casts the integer
// division would give 0, and the test for no shots avoids dividing by zero.
int GameStatisticsManager::Accuracy(int hits, int shots) {
  return shots == 0 ? 0 : Truncate(static_cast<float>(hits) / static_cast<float>(shots) * 100.0f);
}

}  // namespace game
