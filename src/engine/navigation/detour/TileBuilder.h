#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/navigation/NavMesh.h"

class dtNavMesh;

namespace engine::navigation {

/// Tiles as Detour packs them, by the fingerprint of all that each was made from: its triangles,
/// its place, the settings and the builder's own measures. A tile without polygons is empty.
using TilePool = std::unordered_map<std::uint64_t, std::vector<unsigned char>>;

/// What making a mesh took.
struct TileCounts {
  int built = 0;  ///< Those not found in the pool.
  int taken = 0;  ///< Those found in it.
};

/// Makes a tiled mesh over a level's triangles, given as three corners each. A tile whose
/// fingerprint is in `known` is taken from there; the others are built on several threads. All
/// are added in a fixed order, so the result is always the same. When `used` is given, every
/// tile of the mesh goes into it as well.
std::unique_ptr<dtNavMesh> BuildTiles(const NavMesh& settings, const std::vector<Vec3>& corners,
                                      const TilePool& known = {}, TilePool* used = nullptr,
                                      TileCounts* counts = nullptr);

}  // namespace engine::navigation
