#pragma once

#include <functional>
#include <string>

namespace playtest {

/// How a start of the game that ran in a process of its own ended, and what it sent back.
struct OwnProcess {
  std::string report;  ///< What the start returned; empty when it never got that far.
  int status = 0;      ///< As waitpid gives it.

  /// Empty when the process ended by itself, with nothing leaked; otherwise what went wrong, as
  /// words that follow "the game's process".
  std::string Fault() const;
};

/// Runs `start` in a child process, as a player's restart would: the game keeps statics, a new
/// start begins from the saved files alone, and a crash or a sanitizer's report ends only the
/// child. Once `start` has returned, and so once its session has closed, the child also checks
/// for leaks, since it ends with _exit, which skips the check that ends a process.
OwnProcess RunInOwnProcess(const std::function<std::string()>& start);

}  // namespace playtest
