#pragma once

#include <string>
#include <string_view>

#include "foundation/PrefKeys.h"

/// Who the player is to the leaderboard server and to the tournaments.
namespace game::identity {

/// 1 once the player has typed a name.
inline constexpr std::string_view kTypedNameKey = "InputNameUser";

/// A typed name goes after the device's id and a star, which keeps namesakes apart.
std::string LeaderboardName();
bool HasTournamentId();

/// Hides the device ids in the "userName" members of a JSON text, for the console.
std::string MaskNames(std::string_view json);

}  // namespace game::identity
