#pragma once

#include "foundation/Common.h"

namespace game {

/// A hidden child of `muzzle` that carries the flash's Billboard; show it for a frame or two.
Object& BuildMuzzleFlash(Object& muzzle, float size);

}  // namespace game
