#pragma once

#include "bake/places/builder/Lighting.h"

namespace bake {

/// Lights meshes with one shared lightmap. Each large flat face gets a patch of it; small faces
/// are lit at their vertices, and point at a neutral corner so as to share the same material.
Image LightWalls(const std::vector<Piece::Part*>& parts, const Lighting& lighting, float texelSize);

}  // namespace bake
