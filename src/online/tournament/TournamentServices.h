#pragma once

#include "foundation/Common.h"

namespace game {

/// The client of the tournament web service. It outlives scenes.
class TournamentServices final : public Component {
 public:
  /// Made on first use.
  static TournamentServices& Instance();

  /// With the reply, or the error text.
  static inline Event<std::string> pushScoresComplete;
  static inline Event<std::string> pushScoresFailed;

  void PushScores(std::string email, std::string userID, std::string userName,
                  std::string tournamentID, std::string tKills, std::string tHeadShots,
                  std::string tFired, std::string tHit, std::string longestShot,
                  std::string timePlayed, std::string levelNO);
};

}  // namespace game
