#pragma once

#include "foundation/Common.h"

namespace game {

/// A live hand grenade with its body and GrenadeScript, ready to be thrown. The mass decides how
/// fast a given force throws it: force x 0.02 / mass.
Prefab GrenadePrefab(float mass = 0.25f);

}  // namespace game
