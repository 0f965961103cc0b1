/*
 * Reads a mission's waves, keeps its kill total and brings on one wave after another. ReadWaves
 * must come first, as it sets the wave list and the counters that the rest use.
 * SpawnMissionEnemies brings on the wave at currentWaveIndex and opens the gate for Update, which
 * applies WaveRules each frame once the mission has begun. Advance and the two Force methods reach
 * later waves through StartWave.
 */
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "missions/CurrentMission.h"
#include "missions/GameController.h"
#include "missions/control/WaveRules.h"
#include "missions/objectives/ObjectivesManager.h"
#include "missions/scenery/BeforeAfterSystem.h"

namespace game {
namespace {

using enum AllMissions;

int SizeOf(const Value& list) { return static_cast<int>(list.items().size()); }

void CountSpecialEnemy(const std::string& preset) {
  ObjectivesManager& objectives = *ObjectivesManager::instance;
  if (strings::Contains(preset, "Gunner")) {
    ++objectives.gunners;
  } else if (strings::Contains(preset, "Suicide")) {
    ++objectives.suicdeBombers;
  } else if (strings::Contains(preset, "Sniper")) {
    ++objectives.snipers;
  } else if (strings::Contains(preset, "Bazooka")) {
    ++objectives.bazookas;
  }
}

}  // namespace

void GameController::ReadWaves() {
  const GameState& state = GameState::GetInstance();
  const std::string name = NameOf(CurrentMission());
  if (isEndless && !state.isInTutorial) {
    endlessData_ = state.GetEndlessData(name);
    ChooseSector(player->position());
    totalWaves = kEndless;
  } else if (const Value* level =
                 state.isInTutorial ? state.GetLevelDataTutorial() : state.GetLevelData(name)) {
    enemyWaves_ = &(*level)["Terrorists"];
    totalWaves = SizeOf(*enemyWaves_);
  }
  currentWaveIndex = 0;
  waveIndexCounter = 0;
  CountKillTotal();
}

void GameController::CountKillTotal() {
  enemiesShouldDie = 0;
  const int waves = enemyWaves_ ? SizeOf(*enemyWaves_) : 0;
  for (int i = 0; i < waves; ++i) {
    const Value& wave = enemyWaves_->items()[i];
    // Reinforcements join the total only when they are called in.
    const bool heldBack = (MissionIs(k_TunnelCollection) && i == waves - 1) ||
                          (MissionIs(k_TunnelDestruction) && i > 0);
    // With waves of 4, 5 and 6, k_TunnelCollection starts with a total of 9 and
    // k_TunnelDestruction with 4; lastWaveCount is 6 in both.
    if (heldBack) {
      lastWaveCount = SizeOf(wave);
    } else {
      enemiesShouldDie += SizeOf(wave);
    }
    // Waves that are held back count here too, though they are not in the total yet.
    for (const Value& entry : wave.items()) CountSpecialEnemy(entry["difficulty"].Text());
  }
  if (isEndless) enemiesShouldDie = kEndless;
}

void GameController::ChooseSector(Vec3 from) {
  // Starts below any distance, so the first sector is always taken; the strict test then keeps the
  // earlier of two equally far.
  float farthest = -1.0f;
  for (std::size_t i = 0; i < endlessData_.size(); ++i) {
    const float distance = Distance(endlessData_[i].cornerPosition, from);
    if (distance <= farthest) continue;
    if (i > 0) log::Info("Sector{}", i + 1);
    farthest = distance;
    enemyWaves_ = endlessData_[i].randomWaves;
  }
}

const Value* GameController::Wave(int index) const {
  const int waves = enemyWaves_ ? SizeOf(*enemyWaves_) : 0;
  // Endless play ignores the index it is given; there currentWaveIndex counts the waves and sets
  // their size, but does not choose their entries.
  if (isEndless) index = random::Range(0, waves);
  if (index >= 0 && index < waves) return &enemyWaves_->items()[index];
  log::Error("{} has no wave {}", NameOf(CurrentMission()), index);
  return nullptr;
}

Object* GameController::WaveObject(int index) const {
  const bool listed = index >= 0 && index < std::ssize(EnableWithWaveNumber);
  Object* found = listed ? EnableWithWaveNumber[index].get() : nullptr;
  if (!found) log::Error("{} needs wave object {}", NameOf(CurrentMission()), index);
  return found;
}

void GameController::ShowOptionalWaveObject(int index) const {
  if (index < std::ssize(EnableWithWaveNumber)) Show(EnableWithWaveNumber[index]);
}

Object* GameController::SpawnMissionEnemies() {
  startEnemySpawn = true;
  if (MissionIs(k_CompoundDay_Bombers)) ShowOptionalWaveObject(currentWaveIndex);
  if (MissionIs(k_CompoundNight_Documents)) ShowOptionalWaveObject(1);
  const Value* wave = Wave(currentWaveIndex);
  return wave ? spawnEnemies(*wave) : nullptr;
}

bool GameController::StartWave(int index, int extraKills) {
  const Value* wave = Wave(index);
  if (!wave) return false;
  // The total and the index must change before spawnEnemies reads them. If k_TunnelCollection has
  // waves of 4, 5 and 6, then 9 of 9 enemies have been generated before the last wave, and without
  // the extra 6 none of it would appear.
  enemiesShouldDie += extraKills;
  waveIndexCounter = 0;
  currentWaveIndex = index;
  spawnEnemies(*wave);
  return true;
}

void GameController::Advance() {
  // The farthest sector depends on where the player stands now, so it is chosen again for each
  // wave.
  if (isEndless) ChooseSector(player1->position());
  StartWave(currentWaveIndex + 1, 0);
}

void GameController::Update() {
  if (missionBegun && startEnemySpawn) WaveRules(*this).Apply();
  if (input::KeyHeld(Key::LeftShift) && input::KeyUp(Key::K)) KillAllSoldiers();
}

void GameController::ForceNextWave(int num) {
  // Only the very next wave is accepted, so a repeated call for a wave that has begun does
  // nothing.
  if (num != currentWaveIndex + 1) return;
  const bool penalty = MissionIs(k_TunnelCollection) && currentWaveIndex == 1;
  if (!StartWave(num, penalty ? lastWaveCount : 0)) return;
  if (MissionIs(k_CompoundNight_Documents) && num == 2) {
    GuideToWaveObject(2);
    CompleteObjective(1);
    AnnounceRow(2, 1.0f);
  }
}

void GameController::ForceNextWaveRepeated(int num) {
  const bool outside = MissionIs(k_TunnelDestruction) && tunnelMapEntryPoint &&
                       tunnelMapEntryPoint->isBeforePoint && !tunnelMapEntryPoint->isAfterPoint;
  // Unlike ForceNextWave this also accepts the current wave, which then comes on again; each start
  // adds lastWaveCount to the total.
  if (outside || (num != currentWaveIndex && num != currentWaveIndex + 1)) return;
  StartWave(num, lastWaveCount);
}

Object* GameController::GuideToWaveObject(int index) const {
  Object* goal = WaveObject(index);
  if (goal) PointArrowAt(goal->SetActive(true));
  return goal;
}

}  // namespace game
