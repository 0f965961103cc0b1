/*
 * Sets a count of destroyed targets against a clock that fails the mission when it runs out. A
 * checkpoint's DestructDestructible reports each target to Destruct. The last one stops this clock
 * and opens the exit, whose checkpoint then runs a countdown of its own.
 */
#include "missions/objectives/DestructibleManager.h"

#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/objectives/Checkpoint.h"

namespace game {
namespace {

constexpr float kEscapeSeconds = 58.0f;

}  // namespace

void DestructibleManager::Awake() {
  const bool needed = MissionIs(AllMissions::k_TunnelDestruction);
  instance = needed ? this : nullptr;
  if (needed) return;
  for (const Handle<Object>& target : destructibles) Hide(target);
  object().SetActive(false);
}

void DestructibleManager::Start() {
  totalDestructibles = static_cast<int>(destructibles.size());
  GameController::instance->holdLastWave = true;
  timerValue = timerLimit;
  timerStarted = true;
}

void DestructibleManager::Update() {
  if (!timerStarted) return;
  GUIManagerInGame& hud = *GUIManagerInGame::instance;
  if (timerValue <= 0.0f) {
    hud.UnTriggerLowTime();
    timerStarted = false;
    timerValue = 0.0f;
    return TimerOut();
  }
  timerValue -= time::Delta();
  if (timerValue < hud.lowTimeCutoff) hud.TriggerLowTime();

  if (destructedDestructibles == 0) return;
  // The wait is a quarter of the time limit, 30 seconds for a limit of 120. It is measured from
  // the first destroyed target, because the return above leaves lastWaveTimer_ untouched until
  // then, and it ends with the main clock.
  if (lastWaveTimer_ > timerLimit / 4.0f) {
    lastWaveTimer_ = 0.0f;
    GameController::instance->ForceNextWaveRepeated(1);
  } else {
    lastWaveTimer_ += time::Delta();
  }
}

void DestructibleManager::TimerOut() {
  Announce("You ran out of time!");
  GUIManagerInGame::instance->FailMissionWithWait(2.0f);
}

void DestructibleManager::Destruct() {
  AnnounceCount("Targets Destroyed", ": ", ++destructedDestructibles, totalDestructibles);
  if (!AllDestroyed()) return;
  // Update returns early once timerStarted is false, so the warning has to come down here. It is
  // cleared before OpenExit, whose new countdown may raise it again.
  GUIManagerInGame::instance->UnTriggerLowTime();
  timerStarted = false;
  Checkpoint::OpenExit(kEscapeSeconds);
  CompleteObjective(0);
  Announce("Get to the extraction point!", 3.0f);
  GameController::instance->ForceNextWaveRepeated(1);
}

}  // namespace game
