#include "online/tournament/TournamentServices.h"

#include "engine/net/Encoding.h"
#include "engine/platform/Device.h"
#include "engine/storage/Settings.h"
#include "online/tournament/WSSE.h"

namespace game {
namespace {

std::string Address(std::string_view operation, const http::Fields& query) {
  return fmt::format("{}/krvntws/ws/{}{}{}", settings::Get("tournament.address"), operation,
                     query.empty() ? "" : "?", encoding::Query(query));
}

/// These are all that identifies a prize winner, so they stay out of the console.
http::Fields Masked(http::Fields query) {
  for (auto& [key, value] : query) {
    if (key == "uuid" || key == "userId" || key == "emailId" || key == "mno") value = "hidden";
  }
  return query;
}

/// A query begins with the device's id. The address goes to the console after `logLine`, if any.
http::Request MakeRequest(std::string_view operation, http::Fields query = {},
                          std::string_view logLine = {}) {
  if (!query.empty()) query.emplace(query.begin(), "uuid", device::UniqueId());
  if (!logLine.empty()) log::Info("{}{}", logLine, Address(operation, Masked(query)));
  return http::Get(Address(operation, query),
                   {{"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
                    {"Accept-Language", "zh-cn,zh;q=0.8,en-us;q=0.5,en;q=0.3"},
                    {"Accept-Encoding", "gzip, deflate"},
                    {"X-WSSE", WSSE::MakeToken(settings::Get("tournament.wsseUserName"),
                                               settings::Get("tournament.wssePassword"))},
                    {"Authorization", R"(WSSE realm="Korvanth",profile="UsernameToken")"},
                    {"X-RequestHeader", fmt::format(R"(request clientID="{}")",
                                                    settings::Get("tournament.wsseClientId"))},
                    {"x-hw-portal-type", "1"},
                    {"x-hw-user-id", fmt::format(R"("{}")", device::UniqueId())},
                    {"x-hw-user-type", "0"},
                    {"contenttype", "text/html;charset=UTF-8"}});
}

http::Request RankingRequest(std::string userID, std::string tournamentID, int fetchSize,
                             std::string sortBy, std::string_view logLine) {
  log::Info("{} Leaderboard", sortBy);
  return MakeRequest("getResults",
                     {{"tournamentId", tournamentID},
                      {"userId", userID},
                      {"fetchSize", std::to_string(fetchSize)},
                      {"sortBy", sortBy}},
                     logLine);
}

}  // namespace

RequestId TournamentServices::GetTournaments() {
  return Send({MakeRequest("getEndlessModeTournaments"), getTournamentsComplete,
               getTournamentsFailed, "GetAllTournaments RESPONCE = "});
}

RequestId TournamentServices::ResgisterUser(std::string email, std::string userID,
                                            std::string userName, std::string tournamentID) {
  const http::Fields query = {{"emailId", email},
                              {"tournamentId", tournamentID},
                              {"userId", userID},
                              {"username", userName}};
  return Send({MakeRequest("regUser", query), registerUserComplete, registerUserFailed,
               "ResgisterUserForTournament RESPONCE = "});
}

RequestId TournamentServices::UpdateUser(std::string userID, std::string tournamentID,
                                         std::string mobileNo, std::string userEmail) {
  const http::Fields query = {{"tournamentId", tournamentID},
                              {"mno", mobileNo},
                              {"emailId", userEmail},
                              {"userId", userID}};
  return Send({MakeRequest("updateUserInfo", query, "UpdateUserForTournament URL"),
               updateUserComplete, updateUserFailed, "UpdateUserForTournament RESPONCE = "});
}

RequestId TournamentServices::GetScores(std::string userID, std::string tournamentID, int fetchSize,
                                        std::string sortBy) {
  return Send({RankingRequest(std::move(userID), std::move(tournamentID), fetchSize,
                              std::move(sortBy), "GETSCORES URL"),
               getScoresComplete, getScoresFailed, "GetScoresForTournament RESPONCE = "});
}

RequestId TournamentServices::GetScoresDummy(std::string userID, std::string tournamentID,
                                             int fetchSize, std::string sortBy) {
  return Send({RankingRequest(std::move(userID), std::move(tournamentID), fetchSize,
                              std::move(sortBy), "GETSCORESDummy URL"),
               getScoresDummyComplete, getScoresDummyFailed,
               "GetScoresDummyForTournament RESPONCE = "});
}

RequestId TournamentServices::PushScores(std::string email, std::string userID,
                                         std::string userName, std::string tournamentID,
                                         std::string tKills, std::string tHeadShots,
                                         std::string tFired, std::string tHit,
                                         std::string longestShot, std::string timePlayed,
                                         std::string levelNO) {
  const http::Fields query = {{"emailId", email},
                              {"tournamentId", tournamentID},
                              {"ttlKills", tKills},
                              {"ttlHeadShots", tHeadShots},
                              {"ttlShotsFired", tFired},
                              {"ttlHitEnemy", tHit},
                              {"longestShortDist", longestShot},
                              {"ttlTimePlayed", timePlayed},
                              {"levelNo", levelNO},
                              {"userId", userID},
                              {"username", userName}};
  return Send({MakeRequest("pushStats", query, "PUSH URL: "), pushScoresComplete, pushScoresFailed,
               "PushScoresForTournament RESPONCE = "});
}

}  // namespace game
