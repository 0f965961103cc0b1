#pragma once

#include "engine/net/Http.h"
#include "engine/storage/Value.h"

namespace game {

/// A request to our own leaderboard server. Its body goes to the console after `logLine`.
engine::http::Request LeaderboardRequest(std::string_view operation, const engine::Value& body,
                                         std::string_view logLine);

}  // namespace game
