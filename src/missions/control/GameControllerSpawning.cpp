/*
 * Turns a wave's entries into enemies in the scene. spawnEnemies decides how many entries are
 * used, SpawnEnemy picks a template and a place for each, and EnemyConfiguration then gives the
 * enemy his values. The preset name drives both the template and the values; in endless play it
 * comes from enemiesSpawnCount, and not from the entry.
 */
#include <algorithm>

#include "engine/core/Strings.h"
#include "missions/CurrentMission.h"
#include "missions/GameController.h"
#include "missions/control/EnemyConfiguration.h"

namespace game {
namespace {

constexpr int kSmallestEndlessWave = 3;

int TemplateIndex(std::string_view preset, const Value& entry) {
  static const std::vector kCoverSoldiers{8, 9, 10};
  static const std::vector kRiflemen{0, 1, 2, 4};
  if (strings::Contains(preset, "Gunner")) return 5;
  if (strings::Contains(preset, "Suicide")) return 3;
  // The order of the tests matters: a tutorial entry gets template 0 even for a sniper, but not
  // for a gunner or suicide preset.
  if (entry.Has("isTutorial")) return 0;
  if (strings::Contains(preset, "Sniper")) return 6;
  if (strings::Contains(preset, "Bazooka")) return 7;
  return random::Pick(strings::Contains(preset, "Cover") ? kCoverSoldiers : kRiflemen);
}

}  // namespace

int GameController::GetEndlessWaveStep() const {
  // Waves 0 to 2 give step 0, waves 3 and 4 step 1, and wave 7 onwards step 3, so endless waves
  // grow from 3 to 6 enemies.
  return std::clamp((currentWaveIndex - 1) / 2, 0, 3);
}

std::string GameController::GetEndlessDifficulty() const {
  if (enemiesSpawnCount <= kSmallestEndlessWave) return "CoverE";
  return enemiesSpawnCount == kSmallestEndlessWave + 1 ? "Suicide1" : "Bazooka1";
}

Object* GameController::spawnEnemies(const Value& enemies) {
  const int entries = static_cast<int>(enemies.items().size());
  int size = isEndless ? kSmallestEndlessWave + GetEndlessWaveStep() : entries;
  if (size > entries) {
    log::Error("An endless wave of {} has only {} entries", size, entries);
    size = entries;
  }
  enemiesInCurrentWave = size;
  enemiesSpawnCount = 0;

  Object* last = nullptr;
  for (int i = 0; i < size; ++i) {
    // Counted before the spawn, since GetEndlessDifficulty reads it: a wave of 6 gets three
    // CoverE, one Suicide1 and two Bazooka1.
    ++enemiesSpawnCount;
    log::Info("COUNT ={}", i);
    // Stops at the mission's kill total: with 10 to die and 7 generated before this wave, only its
    // first three entries appear.
    if (enemiesShouldDie - enemiesGenerated > i) {
      last = SpawnEnemy(enemies.items()[i]);
      ++generatedInThisWave;
    }
    if (i + 1 == entries) enemiesGenerated += std::exchange(generatedInThisWave, 0);
  }
  return last;
}

Object* GameController::SpawnEnemy(const Value& entry) const {
  log::Info("Current Mission : {}", NameOf(CurrentMission()));
  const Prefab& kind = terrorists.at(TemplateIndex(PresetNameOf(entry), entry));
  const std::vector<Value>& choices = entry["allPositions"].items();
  const Value& placement = choices.empty() ? entry : random::Pick(choices);

  Object& enemy = Instantiate(kind, GameState::ParseVector3(placement["position"].Text()));
  if (placement.Has("rotation")) {
    enemy.SetLocalEulerAngles(GameState::ParseVector3(placement["rotation"].Text()));
  }
  AssignEnemyProperties(enemy, entry);
  return &enemy;
}

std::string GameController::PresetNameOf(const Value& entry) const {
  return isEndless ? GetEndlessDifficulty() : entry["difficulty"].Text();
}

void GameController::AssignEnemyProperties(Object& enemy, const Value& entry) const {
  EnemyConfiguration(*this, entry, PresetNameOf(entry)).ApplyTo(enemy);
}

}  // namespace game
