/*
 * Counts packages as checkpoints of type k_Collectible report them, and on the last one stops its
 * clock, opens the exit and completes the first objective. Only k_TunnelCollection holds back the
 * last wave and runs the clock from Start. Running out of time there forces two waves but does not
 * fail the mission, so packages can still be collected afterwards.
 */
#include "missions/objectives/CollectibleManager.h"

#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/objectives/Checkpoint.h"

namespace game {
namespace {

using enum AllMissions;

constexpr float kReturnSeconds = 180.0f;

}  // namespace

void CollectibleManager::Awake() {
  const bool needed = MissionIs({k_TunnelCollection, k_PathwayDocuments});
  // Assigned in both cases, so a manager left from an earlier scene does not linger in the static
  // handle.
  instance = needed ? this : nullptr;
  if (needed) return;
  for (const Handle<Object>& package : collectibles) Hide(package);
  object().SetActive(false);
}

void CollectibleManager::Start() {
  totalCollectibles = static_cast<int>(collectibles.size());
  if (!MissionIs(k_TunnelCollection)) return;
  GameController::instance->holdLastWave = true;
  timerValue = timerLimit;
  timerStarted = true;
}

void CollectibleManager::Update() {
  if (!timerStarted) return;
  if (timerValue <= 0.0f) {
    // Stopped before TimerOut, or the waves would be forced again on the next update.
    timerStarted = false;
    timerValue = 0.0f;
    return TimerOut();
  }
  GUIManagerInGame& hud = *GUIManagerInGame::instance;
  if (timerValue < hud.lowTimeCutoff) hud.TriggerLowTime();
  timerValue -= time::Delta();
}

void CollectibleManager::TimerOut() {
  GUIManagerInGame::instance->UnTriggerLowTime();
  GameController::instance->ForceNextWave(1);
  GameController::instance->ForceNextWave(2);
  Announce("Enemies Alerted!", 1.0f);
}

void CollectibleManager::Collect() {
  AnnounceCount("Packages", ": ", ++collectedCollectibles, totalCollectibles);
  if (collectedCollectibles < totalCollectibles) return;
  GUIManagerInGame::instance->UnTriggerLowTime();
  timerStarted = false;
  if (MissionIs(k_TunnelCollection)) {
    GameController::instance->ForceNextWave(1);
    Checkpoint::OpenExit();
  } else {
    // The documents mission has had no clock so far; its countdown starts here, on the exit
    // checkpoint.
    Checkpoint::OpenExit(kReturnSeconds);
  }
  CompleteObjective(0);
}

}  // namespace game
