/*
 * Counts the Hit parts below it and, when the reports of broken parts bring the count to exactly
 * zero, completes the first objective and hides the wall.
 */
#include "missions/objectives/BlockageManager.h"

#include "missions/CurrentMission.h"
#include "player/explosions/Hit.h"

namespace game {

void BlockageManager::Awake() {
  if (MissionIs(AllMissions::k_PathwayBlockage)) {
    blockageObjectsCount = static_cast<int>(object().GetAllInChildren<Hit>().size());
  } else {
    object().SetActive(false);
  }
}

void BlockageManager::AnObjectDestroyed() {
  // A count below zero returns as well, so a surplus report cannot complete the objective twice.
  if (--blockageObjectsCount != 0) return;
  CompleteObjective(0);
  AnnounceRow(1, 2.0f);
  Hide(transparentWall);
}

}  // namespace game
