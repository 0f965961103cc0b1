#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Gives a fresh save the weapons that a player could own by that mission, and opens its scene as
/// the menu would.
void LaunchMission(Session& session, int mission);

}  // namespace playtest
