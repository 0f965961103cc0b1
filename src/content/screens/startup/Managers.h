#pragma once

#include "foundation/Common.h"

namespace game {

/// The object that lasts for the whole run: the statistics manager with its kill popups, and the
/// outside services. The splash makes it; a run that skips the splash must do so itself.
Prefab ManagersPrefab();

}  // namespace game
