/*
 * Gives the mission rules short calls to the shared game state and the scene's managers. The
 * mission is read from GameState on every call, so a change shows at once. Announcements,
 * completed objectives and voice-overs are dropped when their manager is absent, so rules can call
 * them without checking.
 */
#include "missions/CurrentMission.h"

#include <algorithm>

#include "foundation/GameState.h"
#include "foundation/SceneNames.h"
#include "missions/audio/LevelSoundManager.h"
#include "missions/objectives/GPSIndicator.h"
#include "missions/objectives/ObjectivesManager.h"

namespace game {

AllMissions CurrentMission() { return GameState::GetInstance().currentMission; }

bool MissionIs(AllMissions mission) { return CurrentMission() == mission; }

bool MissionIs(std::initializer_list<AllMissions> missions) {
  // An empty list matches no mission.
  return std::ranges::find(missions, CurrentMission()) != missions.end();
}

std::string_view CurrentMissionScene() {
  // The training takes its scene from a constant, ahead of the SceneName lookup.
  if (MissionIs(AllMissions::k_Tutorial)) return scenes::kTutorial;
  return GameState::SceneName(CurrentMission());
}

void Announce(std::string_view term, float delay) {
  if (ObjectivesManager::instance) ObjectivesManager::instance->ShowNotificiationAlert(term, delay);
}

void AnnounceRow(int row, float delay) {
  if (ObjectivesManager::instance) ObjectivesManager::instance->AnnounceRow(row, delay);
}

void AnnounceCount(std::string_view term, std::string_view separator, int count, int total,
                   float delay) {
  // The term is translated before the count is joined on, so Announce receives one finished
  // string.
  Announce(fmt::format("{}{}{}/{}", Localized(term), separator, count, total), delay);
}

void CompleteObjective(int row) {
  if (ObjectivesManager::instance) ObjectivesManager::instance->ObjectiveCompleted(row);
}

void PointArrowAt(Handle<Object> goal) { GPSIndicator::instance->EnableGPSIndicator(goal); }

void HideArrow() { GPSIndicator::instance->DisableGPSIndicator(); }

void VoiceOver(int index, float delay) {
  if (LevelSoundManager::instance) LevelSoundManager::instance->PlayLevelAVoiceOver(index, delay);
}

void Show(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace game
