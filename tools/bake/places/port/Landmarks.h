#pragma once

#include "bake/pieces/Piece.h"

// What tells one corner of the sea port from another. Long things lie along x, and fronts face +z.
namespace bake {

/// Shut, with a flat roof to stand on and windows on every storey.
Piece OfficeBlock(Vec2 size, int storeys, Color color);
/// A steel tower with an open deck `height` up.
Piece SignalTower(float height);
/// Its flat top can be stood on.
Piece StorageTank(float radius, float height, Color band);
Piece Lighthouse();
/// A wall of stone out into the sea, with its top at y = 0.
Piece Breakwater(float length);
/// Holds back ground `height` up on its -z side.
Piece RetainingWall(float length, float height, bool parapet);
/// A gantry with lamps over a road that runs along z.
Piece PortGate(float width);
Piece Railway(float length);
/// A flat wagon with a container on it, or with a tank when `seed` is odd.
Piece Wagon(int seed);
Piece Forklift();
/// Goods under a tarpaulin, chest high.
Piece CoveredCargo(Color color);
/// One of the town's, to be seen from afar.
Piece HillHouse(int seed);

}  // namespace bake
