/*
 * Brings on the next stage of a mission when the player enters a zone, knowing the boss by his
 * object name and the player by his tag.
 */
#include "missions/control/NextWaveTrigger.h"

#include "foundation/Tags.h"
#include "missions/CurrentMission.h"
#include "missions/GameController.h"

namespace game {

using enum AllMissions;

void NextWaveTrigger::Awake() {
  if (!MissionIs({k_CompoundNight_Boss, k_PathwayRescue_Hostage})) object().SetActive(false);
}

void NextWaveTrigger::OnTriggerEnter(Collider& other) {
  if (other.object().name() == "EnemyBossPrefab") {
    bossHasPassed = true;
    Hide(blockade);
    Announce("Hurry Up! Terrorist Leader is getting away!");
  }
  if (other.object().tag() != tags::kPlayer) return;
  playerHasPassed = true;
  GameController& game = *GameController::instance;
  // The boss must have passed first, so a player who runs ahead of him changes nothing yet.
  if (MissionIs(k_CompoundNight_Boss) && bossHasPassed && game.currentWaveIndex == 0) {
    GameController::KillAllSoldiers();
    object().Destroy();
  } else if (MissionIs(k_PathwayRescue_Hostage) && game.currentWaveIndex == 1) {
    game.ForceNextWave(2);
  }
}

}  // namespace game
