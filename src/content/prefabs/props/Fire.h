#pragma once

#include "foundation/Common.h"

namespace game {

/// A hidden child with flames, smoke and their sound. Size 1 suits a barrel.
Object& AddFire(Object& parent, Vec3 position, float size);

}  // namespace game
