#pragma once

#include <cstdint>
#include <string>

namespace playtest {

struct MonkeyOptions {
  std::uint64_t seed = 1;
  float minutes = 3.0f;  ///< Of game time, as the frames count it.
  bool verbose = false;  ///< Print every action.
};

struct MonkeyResult {
  double seconds = 0.0;
  int taps = 0;
  int keys = 0;
  int scenes = 0;  ///< Different scenes seen.
  int restarts = 0;
  int errors = 0;
  /// "pass", or what went wrong first.
  std::string result = "pass";

  bool passed() const { return result == "pass"; }
  std::string Json() const;
};

/// Throws random touches, keys, resizes, focus changes and restarts at the game from an empty data
/// folder, and stops at the first crash, logged error, negative balance or screen that no input
/// leaves. Each start of the game runs in a child process, on the same folder.
MonkeyResult RunMonkey(const MonkeyOptions& options);

}  // namespace playtest
