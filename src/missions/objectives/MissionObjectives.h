#pragma once

#include <string_view>
#include <vector>

#include "foundation/state/Enumerations.h"

namespace game {

/// How a mission fits the objective rows of its scene.
struct MissionObjectives {
  /// A row to announce, or a voice-over to ask for, some seconds into the scene.
  struct Banner {
    int row;
    float delay;
  };

  AllMissions mission = AllMissions::k_None;
  /// Taken out one after the other.
  std::vector<int> removedRows;
  /// For the rows that remain; the others keep the scene's terms.
  std::vector<std::string_view> terms;
  std::vector<Banner> opening;
  std::vector<Banner> voiceOvers;

  static const MissionObjectives& Of(AllMissions mission);
};

}  // namespace game
