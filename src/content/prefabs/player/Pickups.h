#pragma once

#include "foundation/Common.h"

namespace game {

class AmmoPickup;
class MedicBoxScript;
class TertiaryWeaponPickup;

// Each stands on the ground at `position`, in its parent's space.

MedicBoxScript& BuildMedicBox(Object& parent, Vec3 position, float yaw = 0.0f);
/// It is never used up. With `grenades` it also tops those up to three.
AmmoPickup& BuildAmmoBox(Object& parent, Vec3 position, float yaw = 0.0f, bool grenades = false);
/// An ammunition box beside a post that the player cannot leave. He takes from it when he runs low.
AmmoPickup& BuildPostSupply(Object& parent, Vec3 post);
/// One magazine, taken once.
AmmoPickup& BuildAmmoItem(Object& parent, Vec3 position);
/// The long rifle that a mission sends the player to fetch.
TertiaryWeaponPickup& BuildRiflePickup(Object& parent, Vec3 position);

}  // namespace game
