#pragma once

#include "foundation/Common.h"

namespace game {

enum class Surface { Dirt, Stone, Metal, Wood, Glass, Water, Flesh };

/// What a shot throws up, along the object's z. It removes itself.
Prefab ImpactEffect(Surface surface);
/// A fading mark of the given width, whose y is the surface's normal.
Prefab MarkPrefab(std::string_view texture, float width);

}  // namespace game
