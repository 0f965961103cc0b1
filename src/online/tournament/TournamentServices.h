#pragma once

#include "online/WebClient.h"

namespace game {

/// The client of the tournament web service. It signs and sends, and reads no reply.
class TournamentServices final : public WebClient {
 public:
  /// Made on first use.
  static TournamentServices& Instance() { return FindOrMake(instance, "TournamentServices"); }

  // Each with the reply, or the error text.
  static inline Event<std::string> getTournamentsComplete, getTournamentsFailed;
  static inline Event<std::string> registerUserComplete, registerUserFailed;
  static inline Event<std::string> updateUserComplete, updateUserFailed;
  static inline Event<std::string> getScoresComplete, getScoresFailed;
  static inline Event<std::string> getScoresDummyComplete, getScoresDummyFailed;
  static inline Event<std::string> pushScoresComplete, pushScoresFailed;

  RequestId GetTournaments();
  RequestId ResgisterUser(std::string email, std::string userID, std::string userName,
                          std::string tournamentID);
  RequestId UpdateUser(std::string userID, std::string tournamentID, std::string mobileNo,
                       std::string userEmail);
  RequestId GetScores(std::string userID, std::string tournamentID, int fetchSize,
                      std::string sortBy);
  /// The same request, for the check that looks for prizes in the background.
  RequestId GetScoresDummy(std::string userID, std::string tournamentID, int fetchSize,
                           std::string sortBy);
  RequestId PushScores(std::string email, std::string userID, std::string userName,
                       std::string tournamentID, std::string tKills, std::string tHeadShots,
                       std::string tFired, std::string tHit, std::string longestShot,
                       std::string timePlayed, std::string levelNO);

 private:
  friend void sharedState::ResetOnline();

  static inline Handle<TournamentServices> instance;
};

}  // namespace game
