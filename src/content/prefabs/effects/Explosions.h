#pragma once

#include "foundation/Common.h"

namespace game {

/// A blast pushes for seconds on end. With this `power` it throws a body a few metres.
inline constexpr float kBlastPower = 24.0f;

/// Flash, fireball, smoke, sparks and a scorch mark; it makes no sound. Size 1 suits a grenade,
/// and 2 a vehicle. It removes itself after five seconds, so it serves a GrenadeScript.
Prefab ExplosionEffect(float size = 1.0f);

}  // namespace game
