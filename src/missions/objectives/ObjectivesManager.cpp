/*
 * Fits the scene's objective rows to the mission and shows their state, along with the banners.
 * Awake finds the widgets and notifiers; Start then removes and fills the rows from the mission's
 * plan before it announces any. Later, game code reports through ObjectiveCompleted, which marks
 * the row, raises a banner and redraws all rows by way of UpdateStatus.
 */
#include "missions/objectives/ObjectivesManager.h"

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/Tags.h"
#include "missions/CurrentMission.h"
#include "missions/hud/MiniMap.h"
#include "missions/objectives/MissionObjectives.h"
#include "player/feedback/PowerUpNotifier.h"

namespace game {

void ObjectivesManager::Awake() {
  instance = this;
  notifier = PowerUpNotifier::Find(tags::kObjective);
  notificiationAlert = PowerUpNotifier::Find(tags::kNotification);
  // Now, because the HUD hides the panel that holds these two as soon as it wakes.
  if (Object* heading = scene::Find("Top Content")) {
    missionDescriptionText = heading->GetInChildren<Text>();
  }
  if (Object* map = scene::Find("MiniMap")) miniMap_ = map->Get<MiniMap>();
}

void ObjectivesManager::Start() {
  const std::string title = Localized(GameState::GetInstance().MissionName(CurrentMission()));
  if (missionDescriptionText) missionDescriptionText->text = title;
  if (miniMap_) miniMap_->SetLevelName(title);

  const MissionObjectives& plan = MissionObjectives::Of(CurrentMission());
  for (const int row : plan.removedRows) {
    if (HasRow(row)) missionObjectives.erase(missionObjectives.begin() + row);
  }
  // Has to come after the removals, which shift the rows, and before the openings: AnnounceRow
  // takes the row's text at once, not when the banner appears.
  UpdateStatus();
  for (const MissionObjectives::Banner& banner : plan.opening)
    AnnounceRow(banner.row, banner.delay);
  for (const MissionObjectives::Banner& voice : plan.voiceOvers) VoiceOver(voice.row, voice.delay);
}

bool ObjectivesManager::HasRow(int index) const {
  if (index >= 0 && index < std::ssize(missionObjectives)) return true;
  log::Error("{} needs objective row {}", NameOf(CurrentMission()), index);
  return false;
}

void ObjectivesManager::UpdateStatus() {
  const std::vector<std::string_view>& terms = MissionObjectives::Of(CurrentMission()).terms;
  // The terms are written again on every call, so a row that has one is localized from the term
  // and not from the text it last showed.
  for (int i = 0; i < std::ssize(terms); ++i) {
    if (HasRow(i)) missionObjectives[i].objective = terms[i];
  }
  for (Objectives& row : missionObjectives) {
    row.objective = Localized(row.objective);
    row.inMapObjective->text = row.objective;
    row.inMapObjective->object().SetActive(true);
    row.inMapComplete->SetOn(row.isComplete);
    row.inMapComplete->object().SetActive(true);
  }
}

void ObjectivesManager::ObjectiveCompleted(int index) {
  // No fault of a scene's: the vehicle hunt reports a row that it never shows.
  if (index < 0 || index >= std::ssize(missionObjectives)) {
    return log::Warning("INDEX OUT OF RANGE FOR OBJECTIVE = {}", index);
  }
  missionObjectives[index].isComplete = true;
  // The row already holds localized text, since UpdateStatus ran in Start.
  notifier->Picked(missionObjectives[index].objective);
  UpdateStatus();
}

void ObjectivesManager::ShowNotificiationAlert(std::string_view text, float time) {
  Run(&ObjectivesManager::Show, Localized(text), time);
}

void ObjectivesManager::AnnounceRow(int index, float time) {
  if (HasRow(index)) ShowNotificiationAlert(missionObjectives[index].objective, time);
}

// The message is taken by value because the routine outlives the call; a view of the caller's text
// could dangle by the time the wait is over.
Routine ObjectivesManager::Show(std::string message, float seconds) {
  co_await Seconds(seconds);
  notificiationAlert->Picked(message);
}

}  // namespace game
