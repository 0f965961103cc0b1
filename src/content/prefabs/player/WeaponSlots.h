#pragma once

#include "foundation/Common.h"

namespace game {

class PlayerWeapons;

/// Fills the holder with a weapon for each slot, and the hands for grenades and goggles.
void BuildWeaponSlots(PlayerWeapons& inventory);

}  // namespace game
