#pragma once

#include "foundation/Common.h"

namespace engine {
class InputField;
}

namespace game {

/// The hub of the main menu.
class GUIManager final : public Component {
 public:
  static inline Handle<GUIManager> instance;

  bool debugMode = false;
  Handle<InputField> additionalStars;
  Handle<Object> leaderBoardLOGINPANEL;
  bool showCR = false;
  Handle<Object> cRButton;
  Handle<InputField> userName;

  void ForceUnlockNextMission();
  void ButtonClick();
  void LoginTournamentLeaderboard();
  void GPGSLogin();
  void LeaderBoardButton();
};

}  // namespace game
