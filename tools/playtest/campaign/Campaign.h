#pragma once

#include <cstdint>
#include <string>

namespace playtest {

struct CampaignOptions {
  std::uint64_t seed = 1;
  bool verbose = false;
  int triesPerMission = 20;  ///< Then the run gives up on the mission.
};

struct CampaignResult {
  /// Reached the ending and the menu after it, won mission 1 in Legendary, played the endless
  /// mission through its waves, and no start of the game logged an error, leaked or crashed.
  bool passed = false;
  std::string json;
};

/// Plays the whole game from an empty data folder as a player would, by touches and keys: the
/// first run, the training, every campaign mission through the map, the shop between them, and
/// a few restarts of the game on the same folder; then Legendary and an endless mission.
CampaignResult PlayCampaign(const CampaignOptions& options);

}  // namespace playtest
