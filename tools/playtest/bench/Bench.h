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

}  // namespace playtest
