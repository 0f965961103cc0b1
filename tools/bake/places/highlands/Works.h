#pragma once

#include "bake/pieces/Piece.h"

// The pieces of the mountain path and of the mine at its end.
namespace bake {

/// A trestle bridge along z, with its deck at y = 0 and its legs `drop` deep.
Piece Bridge(float length, float width, float drop);

/// Two props and a cap across a gallery that runs along z.
Piece Timbering(float width, float height);
/// Narrow-gauge track along x, for `Place::Run`.
Piece Rails(float length);
/// Stands on `Rails`.
Piece MineCart();
/// A sagging cable with a bulb about every `spacing` metres.
Piece LampString(Vec3 from, Vec3 to, float spacing = 6.0f);
/// Stocked shelves along x.
Piece Shelves(int seed);

}  // namespace bake
