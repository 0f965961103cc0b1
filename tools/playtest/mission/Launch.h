#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Opens the game's managers, as the menu holds them before any mission starts; once per process.
void OpenLobby(Session& session);

/// Gives a fresh save the weapons that a player could own by that mission, and opens its scene as
/// the menu would.
void LaunchMission(Session& session, int mission);

}  // namespace playtest
