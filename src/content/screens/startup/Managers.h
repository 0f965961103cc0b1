#pragma once

#include "foundation/Common.h"

namespace game {

/// The object that lasts for the whole run, with the statistics manager and its kill popups. A run
/// that skips the splash must make it itself.
Prefab ManagersPrefab();
/// The same with the outside services, as the splash makes it. Its ads hold the game until closed.
Prefab ManagersWithServicesPrefab();

}  // namespace game
