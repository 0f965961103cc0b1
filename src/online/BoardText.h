#pragma once

#include <string>
#include <string_view>

// What the leaderboard and the tournament board write alike.
namespace game {

/// "01:02:05"; the hours do not wrap.
std::string SecondsToTimeFormat(int seconds);
/// A name too long for a row loses its end.
std::string ShortenedName(std::string_view name);

}  // namespace game
