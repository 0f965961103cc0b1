#pragma once

#include "foundation/Common.h"

namespace game {

/// Flash, fireball, smoke, sparks and a scorch mark; it makes no sound. Size 1 suits a grenade,
/// and 2 a vehicle. It removes itself after five seconds, so it serves a GrenadeScript.
Prefab ExplosionEffect(float size = 1.0f);

}  // namespace game
