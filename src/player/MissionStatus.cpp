#include "player/MissionStatus.h"

#include "foundation/SceneNames.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"

namespace game {

namespace status {

bool Begun() { return !GameController::instance || GameController::instance->missionBegun; }

bool Playing() {
  const auto& hud = GUIManagerInGame::instance;
  return !hud || hud->stateGame == GUIManagerInGame::GAME;
}

bool Failed() { return GUIManagerInGame::missionfailed; }

bool ReviveOfferShown() {
  const auto& hud = GUIManagerInGame::instance;
  return hud && hud->AdHealthMenu && hud->AdHealthMenu->activeSelf();
}

bool HeldByReviveOffer() { return ReviveOfferShown() && scene::CurrentName() != scenes::kTutorial; }

bool WalkingLocked() {
  const auto& mission = GameController::instance;
  return !Begun() || Failed() || (mission && mission->disablePlayerMovement);
}

bool InTraining() { return GameState::GetInstance().currentMission == AllMissions::k_Tutorial; }

bool TimeRuns() { return time::Scale() > 0.0f && time::Delta() > 0.0f; }

}  // namespace status

}  // namespace game
