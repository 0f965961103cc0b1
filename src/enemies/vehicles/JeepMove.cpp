/*
 * Drives a jeep leg by leg to its last waypoint, then stops it and brings in the mission's
 * enemies. Once carstopped is set, Update only waits: it hides the canvas when enough kills are
 * made, and raises onWrecked a single time when the tank breaks.
 */
#include "enemies/vehicles/JeepMove.h"

#include "enemies/Battlefield.h"
#include "engine/render/Camera.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/control/StartCamScript.h"
#include "player/explosions/GrenadeScript.h"

namespace game {

void JeepMove::Awake() {
  if (MissionIs(AllMissions::k_JungleNight_Sniper)) return;
  object().root().SetActive(false);
  SetEnabled(false);
  if (Object* grenade = scene::Find("Grenade_Low")) grenade->Destroy();
}

void JeepMove::Update() {
  if (carstopped) return Wait();
  const bool lastLeg = waypointsLeft() == 1;
  // The last leg is given half the usual time.
  if (!DriveOn(lastLeg ? 0.5f * timeTillStop : timeTillStop)) return;
  if (lastLeg) return Arrive();
  ++waypointIndex;
  if (waypointsLeft() == 3 && animator) animator->SetInt("animState", 1);
}

void JeepMove::Arrive() {
  StopJeep();
  if (canvas) canvas->SetActive(true);
  if (cube) cube->SetEnabled(true);
  GameController* mission = GameController::instance.get();
  Object* enemy = mission ? mission->SpawnMissionEnemies() : nullptr;
  // The canvas and cube are already switched on, so they appear even when no enemy was spawned.
  if (!enemy || !mission->startCam) return;
  if (auto* camera = mission->startCam->object().GetInParents<StartCamScript>()) {
    camera->AssignStartCameraTarget(enemy);
  }
}

void JeepMove::Wait() {
  if (canvas && GUIManagerInGame::KilledAnimals >= GameController::enemiesShouldDie) {
    canvas->SetActive(false);
  }
  const GrenadeScript* tank = object().Get<GrenadeScript>();
  if (tank && tank->broken && !std::exchange(wrecked_, true)) onWrecked.Raise();
}

}  // namespace game
