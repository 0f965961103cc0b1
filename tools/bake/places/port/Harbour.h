#pragma once

#include "bake/pieces/Piece.h"

// The pieces of a sea port. Long things lie along x, and fronts face +z.
namespace bake {

inline constexpr Vec3 kContainerSize{6.1f, 2.6f, 2.45f};

/// `seed` picks the colour.
Piece Container(int seed);
/// Containers side by side along z, in piles of the given heights.
Piece ContainerStack(const std::vector<int>& heights, int seed);
/// Shut, with roller doors and lamps on the front.
Piece Warehouse(Vec3 size, Color color);
/// Straddles a lane 10 m wide that runs along x; its boom reaches out along +z. A marker of that
/// name is on its platform.
Piece Crane(const std::string& marker);
/// A freighter 70 m long with its bow towards +x and its waterline at y = 0.
Piece Ship();
/// The edge of a quay, with the water towards +z and its top at y = 0.
Piece Quay(float length);
Piece ConcreteBarrier(float length = 3.0f);
/// A tall sodium lamp.
Piece HarbourLamp();

}  // namespace bake
