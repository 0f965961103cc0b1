#pragma once

#include <array>
#include <cstdint>

#include "foundation/Common.h"

namespace engine {
class InputField;
}

namespace game {

/// The glue to the games services (sign-in, boards, achievements), and the name login that gives
/// the player an identity for our own leaderboard and the tournaments. It outlives scenes.
class GooglePlayServicesManager final : public Component {
 public:
  /// What to open once the player is signed in.
  enum class LoginCallState { lcs_normal, lcs_leaderboard, lcs_achievement, lcs_GPGS };
  enum Leaderboard {
    l0_highScores,
    l1_timePlayed,
    l2_accuracy,
    l3_longestShot,
    l4_headshots,
    l5_totalKills
  };
  enum Achievements {
    a0_kills_50,
    a1_kills_100,
    a2_kills_200,
    a3_headshots_50,
    a4_headshots_100,
    a5_headshots_200
  };

  static inline Handle<GooglePlayServicesManager> instance;

  GooglePlayServicesManager();

  /// The menu hands its name fields over before it calls a login.
  Handle<InputField> userName;
  Handle<InputField> userNameLeaderboard;
  std::array<std::string, 6> leaderboardIDs;
  std::array<std::string, 6> achievementIDs;

  static bool SignedIn();
  void GPGSLogin(LoginCallState then);
  void GPGSShowLeaderboard();
  void GPGSShowAchievements();
  void GPSGPostScoreToLeaderBoard(int id, std::int64_t score);
  /// `progress` is a percentage.
  void GPSGPostAchievement(int id, double progress);

  void LoginLeaderboardPressedFromMenu();
  void LoginTournamentPressedFromMenu();
  void LoginTournament();
  void Login(bool openLBoard);
  void ProcessAuthentication(bool success);

 private:
  void Awake() override;
  void Start() override;

  void OnSignIn(LoginCallState then, bool success);

  std::string userNameToUse;
  bool openLeaderBoard = false;
  bool openTournament = false;
};

}  // namespace game
