/*
 * Builds the POST request for one operation of the leaderboard server: it writes the body as JSON,
 * logs a copy with the names masked and takes the server and port from the settings. Sending is
 * left to the caller.
 */
#include "online/leaderboard/LeaderboardServer.h"

#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "online/OnlineIdentity.h"
#include "online/WebClient.h"

namespace game {

http::Request LeaderboardRequest(std::string_view operation, const Value& body,
                                 std::string_view logLine) {
  const std::string text = json::Write(body);
  log::Info("{}{}", logLine, identity::MaskNames(text));
  const std::string server = settings::Get("leaderboard.server");
  const std::string port = settings::Get("leaderboard.port", "8090");
  http::Request request =
      http::PostJson(fmt::format("{}:{}/LeaderBoard/{}", server, port, operation), text);
  request.largestReply = kLargestReply;
  return request;
}

}  // namespace game
