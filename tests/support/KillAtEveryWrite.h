#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Every key of a saved store, with its value as SQL would quote it.
using StoreContents = std::map<std::string, std::string>;

/// What killing one action at each of its writes found.
struct KillReport {
  StoreContents before;  ///< The store before the action.
  StoreContents after;   ///< The store after the action, run to its end.
  int kills = 0;         ///< Runs ended with SIGKILL after a row or a commit of a save.
  /// The runs after which the store held neither the whole action nor none of it, with what
  /// differed.
  std::vector<std::string> inconsistencies;
};

/// Runs `action` in a child process, from the store as it is now, to its end; then again and
/// again, killing the child with SIGKILL after its first write to the file, then after its
/// second, and so on, until a run ends without being killed. After each killed run the store
/// must open undamaged and hold, key for key, either what it held before or what the whole
/// action left. The store is as it was before, and open, afterwards. With `only`, the store is
/// seen through those keys alone, for an action that a test surrounds with others.
KillReport KillAtEveryWrite(const std::string& dataFolder, const std::function<void()>& action,
                            const std::vector<std::string>& only = {});

/// The keys on which two stores differ, with both values, for a test's message.
std::string Differences(const StoreContents& expected, const StoreContents& found);

}  // namespace engine
