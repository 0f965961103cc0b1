#pragma once

#include "bake/pieces/Piece.h"

// Plants and stones. Each seed gives another one of the kind.
namespace bake {

/// About 11 m, with a buttressed trunk and a crown in tiers.
Piece JungleTree(int seed);
/// About 6 m, to fill the space under the tall trees.
Piece Sapling(int seed);
/// A mass of treetops 12 m wide, for slopes that nobody can reach.
Piece Thicket(int seed);
Piece Palm(int seed);
Piece Pine(int seed);
/// Head high; it hides nobody from a bullet.
Piece Bush(int seed);
Piece BananaPlant(int seed);
Piece Fern(int seed);
Piece Tuft(Leaf leaf = Leaf::Grass);
/// Part sunk in the ground, with `top` growing on whatever faces up.
Piece Boulder(Vec3 size, int seed, Color color, Color top);
/// Lying along x.
Piece Log(float length);

/// The first `count` of a kind, for scattering.
std::vector<Piece> Several(int count, const std::function<Piece(int)>& make);

}  // namespace bake
