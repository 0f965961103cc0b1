#include "enemies/vehicles/JeepMoveGetAway.h"

#include "enemies/Battlefield.h"
#include "enemies/hazards/LandMineManager.h"
#include "foundation/GameState.h"

namespace game {

void JeepMoveGetAway::Awake() {
  if (MissionIs(AllMissions::k_JungleNight_Getaway)) return;
  object().root().SetActive(false);
  SetEnabled(false);
}

void JeepMoveGetAway::Start() { After(2.0f, &RouteJeep::StartJeep); }

void JeepMoveGetAway::Update() {
  if (carstopped || !DriveOn(speed)) return;
  if (waypointsLeft() == 1) {
    StopJeep();
    GameState::GetInstance().shouldFinishLevel = true;
    CompleteObjective(2);
    return;
  }
  // Only the last mine's blast starts it again, so it must not stop when there is none.
  const bool minesAhead = LandMineManager::instance && LandMineManager::instance->totalMines > 0;
  if (waypointIndex == kMinefieldWaypoint && minesAhead) {
    StopJeep();
    AnnounceRow(1, 1.0f);
  }
  ++waypointIndex;
}

}  // namespace game
