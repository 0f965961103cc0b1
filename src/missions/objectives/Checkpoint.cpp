/*
 * Turns the player's entry into a trigger into a mission step chosen by the checkpoint's type, and
 * can run a countdown that fails the mission. The objective managers call OpenExit once their goal
 * is met, which arms the tagged checkpoint and may start its clock. From then on Update passes the
 * time left to the HUD, and OnTriggerEnter leads to Finish. The end of a level is signalled
 * through shouldFinishLevel in GameState, not by a call.
 */
#include "missions/objectives/Checkpoint.h"

#include "foundation/Tags.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/hud/MapMarker.h"
#include "missions/objectives/CollectibleManager.h"
#include "missions/objectives/DestructibleManager.h"

namespace game {

using enum AllMissions;

Checkpoint* Checkpoint::Tagged() {
  const Object* tagged = scene::FindWithTag(tags::kCheckpoint);
  Checkpoint* checkpoint = tagged ? tagged->Get<Checkpoint>() : nullptr;
  if (!checkpoint) log::Error("{} needs a tagged checkpoint", NameOf(CurrentMission()));
  return checkpoint;
}

void Checkpoint::OpenExit(std::optional<float> seconds) {
  Checkpoint* exit = Tagged();
  if (!exit) return;
  exit->Enable();
  if (seconds) exit->EnableTimer(*seconds);
  PointArrowAt(exit->object());
}

void Checkpoint::Disable() {
  Arm(false);
  if (MapMarker* blip = object().Get<MapMarker>()) blip->Remove();
}

void Checkpoint::Arm(bool live) {
  Show(marker, live);
  object().Require<SphereCollider>().SetEnabled(live);
  // The blip is optional, and Disable removes it, so a checkpoint armed again may have none; the
  // collider is required.
  if (MapMarker* blip = object().Get<MapMarker>()) blip->SetEnabled(live);
}

void Checkpoint::ShowChildren(bool shown) {
  for (const Handle<Object>& child : children) Show(child, shown);
}

void Checkpoint::EnableTimer(float time) {
  // Setting the limit too makes the order of this call and Start harmless, as Start copies
  // timerLimit into timerValue: after EnableTimer(58) both hold 58 either way.
  timerLimit = timerValue = time;
  timerCheckpoint = timerStarted = true;
}

void Checkpoint::TimerOut() {
  GUIManagerInGame::instance->FailMissionWithWait(2.0f);
  // timerStarted is still true here, so it is the destruction that keeps Update from failing the
  // mission again.
  object().Destroy();
}

void Checkpoint::DestructDestructible() {
  if (type != k_Destructible) return;
  Vanish();
  DestructibleManager::instance->Destruct();
}

void Checkpoint::Vanish() {
  Disable();
  DisableChildren();
}

void Checkpoint::Start() {
  if (timerCheckpoint) timerValue = timerLimit;
}

void Checkpoint::Update() {
  if (!timerCheckpoint || !timerStarted) return;
  GUIManagerInGame& hud = *GUIManagerInGame::instance;
  if (timerValue <= 0.0f) {
    hud.UnTriggerLowTime();
    return TimerOut();
  }
  if (timerValue < hud.lowTimeCutoff) hud.TriggerLowTime();
  hud.timerValueFromCP = timerValue;
  timerValue -= time::Delta();
}

void Checkpoint::OnTriggerEnter(Collider& other) {
  if (other.object().tag() != tags::kPlayer) return;
  GameController& game = *GameController::instance;
  switch (type) {
    case k_Finish:
      return Finish();
    case k_NextWave:
      game.holdLastWave = false;
      return;
    case k_ForceNextWave:
      HideArrow();
      game.holdLastWave = false;
      game.ForceNextWave(nextWaveIndex);
      return object().Destroy();
    case k_FinishIfAllKilled:
      // The checkpoint stays armed after the refusal, so the player can come back once the enemies
      // are dead.
      if (!GUIManagerInGame::AllKilled()) return Announce("You must eliminate all terrorists!");
      GameState::GetInstance().shouldFinishLevel = true;
      return;
    case k_Collectible:
      CollectibleManager::instance->Collect();
      return Vanish();
    case k_Destructible:
      return Vanish();
    case k_Empty:
      return;
  }
}

void Checkpoint::OnTriggerExit(Collider& other) {
  if (type == k_Finish && other.object().tag() == tags::kPlayer) {
    // Stepping out withdraws only the request to finish; the objective that Finish completed and
    // the clock it stopped stay as they are.
    GameState::GetInstance().shouldFinishLevel = false;
  }
}

void Checkpoint::Finish() {
  if (!GUIManagerInGame::AllKilled()) return Announce("Eliminate all enemies first!", 1.0f);
  GameState::GetInstance().shouldFinishLevel = true;
  timerStarted = false;
  HideArrow();
  // The index is the row of the way out in the mission's own list: k_TunnelCollection names the
  // extraction point third, hence 2, while k_PathwayDocuments names it second, hence 1.
  if (MissionIs({k_TunnelHostages_Legendary, k_TunnelCollection, k_PathwayBlockage})) {
    CompleteObjective(2);
  } else if (MissionIs({k_PathwayDocuments, k_SeaPortCollection})) {
    CompleteObjective(1);
  }
  // The clock was stopped above, so Update will not raise the warning again after this.
  if (timerCheckpoint) GUIManagerInGame::instance->UnTriggerLowTime();
}

}  // namespace game
