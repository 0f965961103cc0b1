/*
 * Sets the mines up for the mission and, in the getaway mission, starts the jeep once the last one
 * has gone off. Start sets holdLastWave, and that last mine clears it.
 */
#include "enemies/hazards/LandMineManager.h"

#include "enemies/Battlefield.h"
#include "enemies/hazards/MineScript.h"
#include "enemies/vehicles/JeepMoveGetAway.h"
#include "missions/GameController.h"

namespace game {

void LandMineManager::Start() {
  const std::vector<MineScript*> mines = object().GetAllInChildren<MineScript>();
  if (!MissionIs({AllMissions::k_JungleNight_Getaway, AllMissions::k_PathwayToTunnel_Part1})) {
    for (MineScript* mine : mines) mine->object().SetActive(false);
    return;
  }
  totalMines = static_cast<int>(mines.size());
  if (GameController::instance) GameController::instance->holdLastWave = true;
  AnnounceRow(0, 2.0f);
}

void LandMineManager::DecrementMine() {
  // Testing for exactly zero keeps the ending from running again if the count drops below it.
  if (--totalMines != 0 || !MissionIs(AllMissions::k_JungleNight_Getaway)) return;
  if (GameController::instance) GameController::instance->holdLastWave = false;
  if (Object* jeep = scene::Find(JeepMoveGetAway::kObjectName)) jeep->Send(&RouteJeep::StartJeep);
  CompleteObjective(1);
  AnnounceRow(2, 3.0f);
}

}  // namespace game
