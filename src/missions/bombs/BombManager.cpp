/*
 * Runs the bomb mission's waves and keeps its score. ActivateBombs arms one wave, each BombScript
 * then runs its own clock and reports back through BombDiffused or ExplodeBomb, and the counters
 * here decide when the objective is complete.
 */
#include "missions/bombs/BombManager.h"

#include "foundation/Tags.h"
#include "missions/Countdown.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/bombs/BombScript.h"
#include "player/explosions/GrenadeScript.h"

namespace game {

void BombManager::Awake() {
  instance = this;
  bombs = GatherWaves<BombScript>(bombWaves, totalBombs);
  activeInScene = MissionIs(AllMissions::k_TunnelBombs);
}

void BombManager::ActivateBombs(int waveNumber) {
  if (!HasTimedWave(waveNumber, bombs.size(), waveTimers)) return;
  currentWave = waveNumber;
  waveDiffused = 0;
  if (waveNumber > 0) Announce("Hurry up! More explosives need to be diffused.");
  for (const Handle<BombScript>& bomb : bombs[waveNumber]) {
    bomb->object().SetActive(true);
    bomb->SetTime(waveTimers[waveNumber]);
    bomb->activated = true;
    // Each bomb overwrites the handle, so the wave's last bomb supplies the timer text.
    currentTimerText = bomb->timerText;
  }
}

void BombManager::BombDiffused(int /*id*/) {
  ++diffusedBombs;
  ++waveDiffused;
  for (const std::vector<Handle<BombScript>>& wave : bombs) {
    for (const Handle<BombScript>& bomb : wave) {
      // The defused bomb has already cleared its activated flag, so the text moves to a bomb that
      // still ticks.
      if (bomb && bomb->activated) currentTimerText = bomb->timerText;
    }
  }
  if (AllBombsDiffused()) CompleteObjective(1);
  AnnounceCount("Bombs Diffused", " = ", diffusedBombs, totalBombs);
  GUIManagerInGame::instance->UnTriggerLowTime();
}

void BombManager::ExplodeBomb(int /*id*/) {
  const Object* player = scene::FindWithTag(tags::kPlayer);
  if (player && playerDeathBomb) {
    playerDeathBomb->SetPosition(player->position()).Require<GrenadeScript>().isTrigger = true;
  }
  GUIManagerInGame::instance->FailMission();
}

void BombManager::IncreaseBombTime(int timeToadd) {
  // No wave has been armed while this is -1, and it must not index the list.
  if (currentWave < 0) return;
  for (const Handle<BombScript>& bomb : bombs[currentWave]) {
    if (bomb) bomb->IncrementTime(static_cast<float>(timeToadd));
  }
}

bool BombManager::AllBombsDiffusedForWave(int wave) const {
  // Waves past the end count as done: with three waves, wave 3 gives true. The wave must not be
  // negative.
  return wave >= std::ssize(bombs) || waveDiffused >= std::ssize(bombs[wave]);
}

}  // namespace game
