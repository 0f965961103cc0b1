#pragma once

#include "bake/pieces/Piece.h"
#include "bake/places/builder/Terrain.h"

namespace bake {

/// Rough rock walls and a vaulted roof over any floor plan, such as the `Union` of some strips and
/// rooms. The terrain is the floor; `headroom` gives the roof's height above it. Put it at kZero.
/// Passages should be at least 4 m wide, with at least 3 m of rock between them.
Piece Cavern(const Terrain& floor, const Area& plan, const std::function<float(Vec2)>& headroom,
             Color color);

}  // namespace bake
