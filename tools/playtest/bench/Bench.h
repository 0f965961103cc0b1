#pragma once

#include <cstdint>
#include <string>

namespace playtest {

struct BenchOptions {
  int mission = 1;
  /// "none" steps without drawing; "low" and "high" draw at that quality.
  std::string render = "none";
  float seconds = 40.0f;  ///< Of game time.
  std::uint64_t seed = 1;
};

/// Plays a fight with the bot, the same one for the same seed, and measures it. Returns the JSON.
std::string RunBench(const BenchOptions& options);

/// Lets the bot play an endless mission for that many minutes of game time, starting it again
/// whenever the player falls, and reports the memory held on the way. Returns the JSON.
std::string RunLongPlay(const BenchOptions& options, float minutes);

/// Loads the heaviest mission of each scene in turn, that many times in all, and reports the
/// memory held after every tenth load. Returns the JSON.
std::string RunLoads(const BenchOptions& options, int loads);

}  // namespace playtest
