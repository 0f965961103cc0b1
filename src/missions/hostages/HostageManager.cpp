/*
 * Tracks the rescue of a scene's hostages wave by wave. ActivateHostages makes a wave current and
 * starts its countdowns; each HostageScript then reports its own release or death back here, and
 * the counts decide when a wave, and then the whole scene, is done. Update refreshes the timer
 * text from the first hostage still waiting.
 */
#include "missions/hostages/HostageManager.h"

#include "missions/Countdown.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/hostages/HostageScript.h"
#include "missions/objectives/Checkpoint.h"

namespace game {
namespace {

using enum AllMissions;

constexpr float kEscapeSeconds = 300.0f;

}  // namespace

void HostageManager::Awake() {
  instance = this;
  hostages = GatherWaves<HostageScript>(hostageWaves, totalHostages);
  activeInScene = GameState::GetInstance().IsHostageMission();
}

void HostageManager::Update() {
  if (currentWave >= 0 && !hostages[currentWave].empty()) {
    currentTimerString = GetActiveHostageTimer();
  }
}

std::vector<HostageScript*> HostageManager::CurrentHostages() const {
  std::vector<HostageScript*> present;
  if (currentWave < 0) return present;
  for (const Handle<HostageScript>& hostage : hostages[currentWave]) {
    if (hostage) present.push_back(hostage.get());
  }
  return present;
}

void HostageManager::ActivateHostages(int waveNumber) {
  // A refused wave leaves the current one and its count untouched.
  if (!HasTimedWave(waveNumber, hostages.size(), waveTimers)) return;
  // Must be set before CurrentHostages is called below, which reads it.
  currentWave = waveNumber;
  waveSaved = 0;
  if (waveNumber > 0) Announce("Hurry up! More hostages need to be saved!", 2.0f);
  for (HostageScript* hostage : CurrentHostages()) {
    hostage->object().SetActive(true);
    hostage->SetTime(waveTimers[waveNumber]);
    hostage->activated = true;
    currentTimerString = hostage->timerString;
  }
}

void HostageManager::HostagesSaved(int /*id*/) {
  ++savedHostages;
  ++waveSaved;
  // A released hostage has already cleared its activated flag, so the text comes from one still
  // waiting, if there is one.
  for (const std::vector<Handle<HostageScript>>& wave : hostages) {
    for (const Handle<HostageScript>& hostage : wave) {
      if (hostage && hostage->activated) currentTimerString = hostage->timerString;
    }
  }
  if (AllHostagesSaved()) LastHostageSaved();
  AnnounceCount("Hostages Saved", " = ", savedHostages, totalHostages);
  if (MissionIs(k_JungleDay_Hostages)) HideArrow();
  if (AllHostagesSavedForWave(currentWave)) GUIManagerInGame::instance->UnTriggerLowTime();
}

void HostageManager::LastHostageSaved() {
  if (MissionIs(k_TunnelHostages_Legendary)) {
    Checkpoint::OpenExit(kEscapeSeconds);
    CompleteObjective(0);
    Announce("Get to the extraction point!", 3.0f);
    GameController::instance->ForceNextWaveRepeated(1);
    VoiceOver(4, 0.0f);
  } else if (!MissionIs(k_PathwayRescue_Hostage)) {
    CompleteObjective(MissionIs(k_CompoundNight_StealthHostage) ? 0 : 1);
  }
}

void HostageManager::HostageDied(int /*id*/, bool friendlyFire) {
  GUIManagerInGame::instance->UnTriggerLowTime();
  Announce(friendlyFire ? "You Killed The Hostage!" : "The Hostage was killed!");
  GUIManagerInGame::instance->FailMissionWithWait(2.0f);
}

void HostageManager::IncreaseHostageTime(int timeToadd) {
  for (HostageScript* hostage : CurrentHostages()) {
    hostage->IncrementTime(static_cast<float>(timeToadd));
  }
}

bool HostageManager::AllHostagesSavedForWave(int wave) const {
  // Wave numbers outside the list count as saved, as does an empty wave. waveSaved covers the
  // current wave alone, so the answer holds for that wave only.
  return wave < 0 || wave >= std::ssize(hostages) || waveSaved >= std::ssize(hostages[wave]);
}

HostageScript* HostageManager::FirstWaiting() const {
  for (HostageScript* hostage : CurrentHostages()) {
    if (hostage->activated) return hostage;
  }
  return nullptr;
}

Object* HostageManager::GetCurrentHostage() const {
  // An unfinished wave means waveSaved is below its size, so the index is valid. Rescues can come
  // out of order: if the second of three is freed first, waveSaved is 1 and slot 1 is no longer
  // activated, so FirstWaiting returns slot 0 instead.
  const HostageScript* next =
      AllHostagesSavedForWave(currentWave) ? nullptr : hostages[currentWave][waveSaved].get();
  if (!next || !next->activated) next = FirstWaiting();
  return next ? &next->object() : nullptr;
}

std::string HostageManager::GetActiveHostageTimer() const {
  const HostageScript* hostage = FirstWaiting();
  return hostage ? hostage->timerString : GUIManagerInGame::GetTimeString(0);
}

}  // namespace game
