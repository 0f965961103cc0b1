#pragma once

#include <string>

#include "playtest/bot/Bot.h"

namespace playtest {

struct MissionOptions {
  Bot::Temper temper;
  std::string shotsFolder;  ///< No pictures when empty.
  bool verbose = false;
  float timeLimit = 900.0f;  ///< Seconds of game time.
  int endlessWaves = 5;      ///< Clearing this many wins an endless mission.
};

struct MissionResult {
  enum class End { Success, Failure, Stall, Timeout };

  int mission = 0;
  End end = End::Timeout;
  Loss loss = Loss::None;
  int kills = 0;
  float seconds = 0.0f;
  int stars = 0;
  int revives = 0;
  int errors = 0;

  std::string Json() const;
};

/// Lets the bot play the mission whose scene is open, up to its result screen.
MissionResult PlayMission(Session& session, const MissionOptions& options);

}  // namespace playtest
