#pragma once

#include "foundation/Common.h"

namespace game {

/// A lift that goes `drop` metres down from `top` and back, and crushes whoever is under it.
Object& BuildLift(Object& parent, Vec3 top, float drop);
/// A platform that slides `reach` metres along +z, and as far along -x, and back.
Object& BuildSlidingPlatform(Object& parent, Vec3 start, float reach);
/// A fruit that hangs until it is shot.
Object& BuildHangingFruit(Object& parent, Vec3 position);
/// A box trigger, to which the caller adds a DamageZone, InstantDeathCollider or MonsterTrigger.
Object& BuildZone(Object& parent, Vec3 center, Vec3 size);

}  // namespace game
