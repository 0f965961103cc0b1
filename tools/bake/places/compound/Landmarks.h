#pragma once

#include "bake/pieces/Piece.h"

// What gives the desert town its skyline and its street life. Fronts face +z.
namespace bake {

/// The commander's stronghold: 16 by 9 m, with a porch 3 m deep in front.
Piece Keep();
Piece WaterTower();
/// A raised basin of water, `size` across.
Piece Cistern(Vec2 size);
/// A `MudHouse` with a cloth over its door and things on its roof.
Piece Home(Vec3 size, int seed);
/// The same, with steps up the back wall to the roof.
Piece HomeWithStairs(Vec3 size, int seed);
/// A stretch of the town's own wall.
Piece Rampart(float length);
/// What is left of a wall, with the bricks that fell from it.
Piece RuinedWall(float length, int seed);
/// A string of pennants between two points.
Piece Bunting(Vec3 from, Vec3 to);
/// A rack with rugs hung out for sale.
Piece RugRack(int seed);
Piece Handcart();

}  // namespace bake
