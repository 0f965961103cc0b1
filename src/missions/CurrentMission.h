#pragma once

#include <initializer_list>

#include "foundation/Common.h"
#include "foundation/state/Enumerations.h"

namespace game {

AllMissions CurrentMission();
bool MissionIs(AllMissions mission);
bool MissionIs(std::initializer_list<AllMissions> missions);
/// Also for the training.
std::string_view CurrentMissionScene();

// Short forms for the rules of the missions, which are mostly made of these.

/// Shows a term on the notification banner.
void Announce(std::string_view term, float delay = 0.0f);
/// The same for the text of an objective.
void AnnounceRow(int row, float delay);
/// "Packages: 2/5", with the term translated.
void AnnounceCount(std::string_view term, std::string_view separator, int count, int total,
                   float delay = 0.0f);
void CompleteObjective(int row);
void PointArrowAt(Handle<Object> goal);
void HideArrow();
void VoiceOver(int index, float delay);

/// Shows or hides something that a scene need not have.
void Show(const Handle<Object>& object, bool shown = true);
inline void Hide(const Handle<Object>& object) { Show(object, false); }

}  // namespace game
