#pragma once

#include <string_view>

/// Saved numbers that choose something: an index, a member of an enumeration, a step. An edited or
/// damaged save may hold any number there.
namespace engine::prefs {

/// The integer under `key` when it lies in [lowest, highest], else `fallback`. A value out of range
/// is logged as a warning and replaced by the fallback, so that the game goes on as if that value
/// had never been saved, and says so once.
int GetIntWithin(std::string_view key, int lowest, int highest, int fallback);

}  // namespace engine::prefs
