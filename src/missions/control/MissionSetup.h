#pragma once

#include <optional>
#include <string_view>

#include "foundation/state/Enumerations.h"

namespace game {

/// The start points that a mission scene can have.
enum class StartPoint { Main, Dark, Third, Fourth, Fifth, Sixth, Seventh, Backwards1, Backwards2 };

/// How one mission begins.
struct MissionSetup {
  AllMissions mission = AllMissions::k_None;
  StartPoint start = StartPoint::Main;
  /// Degrees; without one the scene's own heading holds.
  std::optional<float> heading;
  /// The name of the camera that opens the mission; empty when play begins at once.
  std::string_view startCamera;

  // What happens when the player takes over.
  /// Seconds until the first objective is announced.
  std::optional<float> announceAfter;
  bool fixed = false;  ///< The player cannot walk.
  bool selectsPrimary = false;

  static MissionSetup Of(AllMissions mission);
};

}  // namespace game
