#pragma once

#include "bake/pieces/Piece.h"

// The pieces of a walled desert town. Fronts face +z; walls lie along x.
namespace bake {

Piece MudWall(float length, float height = 2.8f);
/// A shut house whose flat roof, at `size.y`, can be walked on. The parapet is open at the back
/// left corner, for stairs.
Piece MudHouse(Vec3 size, int seed);
/// A gatehouse over an arched way `width` wide; 3 m wider in all.
Piece MudArch(float width);
/// A round corner tower, with a marker of that name on its roof.
Piece MudTower(float height, const std::string& marker);
/// A market counter under a striped awning.
Piece Stall(Color stripes);
Piece Jars();

}  // namespace bake
