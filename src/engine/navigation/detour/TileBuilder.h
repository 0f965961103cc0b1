#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"

class dtNavMesh;

namespace engine::navigation {

/// Makes a tiled mesh over a level's triangles, given as three corners each. The tiles are built
/// on several threads and added in a fixed order, so the result is always the same.
std::unique_ptr<dtNavMesh> BuildTiles(const NavMesh& settings, const std::vector<Vec3>& corners);

}  // namespace engine::navigation
