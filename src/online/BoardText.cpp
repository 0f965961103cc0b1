/*
 * Formats times and player names for the rows of the boards.
 */
#include "online/BoardText.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace game {

std::string SecondsToTimeFormat(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string ShortenedName(std::string_view name) {
  constexpr int kLongest = 17;
  // With the three dots this makes 17 characters, the longest name that passes uncut.
  constexpr int kKept = 14;
  if (engine::strings::CharacterCount(name) <= kLongest) return std::string(name);
  return engine::strings::Left(name, kKept) + "...";
}

}  // namespace game
