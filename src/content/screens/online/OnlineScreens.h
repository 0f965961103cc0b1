#pragma once

#include "content/screens/kit/Kit.h"

namespace game {

class TicketsManager;
class TournamentManager;

/// The games-services glue and the local profile's two screens, for the object that outlives
/// scenes.
void AddGamesServices(Object& managers);

/// Hidden at first, for the menu or a mission's result screen.
struct LeaderboardScreen {
  Object& root;
  Button& back;  ///< For the screen's owner to bind.
};
LeaderboardScreen AddLeaderboard(Object& parent);

/// Asks for the name under which the player is ranked. Its owner binds both buttons.
struct NameLogin {
  Object& root;  ///< Hidden at first.
  InputField& name;
  Button& confirm;
  Button& close;
};
NameLogin AddNameLogin(Object& parent);

/// The manager, on an object that stays shown, with its popup and its board.
struct TournamentScreens {
  TournamentManager& manager;
  InputField& name;     ///< Of the popup's name entry.
  Button& confirmName;  ///< For the menu to bind.
};
/// The tournament button and the next tournament's countdown go into `hub` at `buttonPlace`, which
/// should be about 260 by 84; the manager shows them when there is something to show.
TournamentScreens AddTournaments(Object& parent, Object& hub, const kit::Place& buttonPlace);

/// The manager, on an object that stays shown, with its panel. OpenTicketsMenu opens that.
TicketsManager& AddTickets(Object& parent);

}  // namespace game
