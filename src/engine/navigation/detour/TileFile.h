#pragma once

#include <optional>
#include <string>

#include "engine/navigation/detour/TileBuilder.h"

namespace engine::navigation {

/// Writes the pool, compressed; docs/physics.md gives the layout.
bool WriteTiles(const TilePool& pool, const std::string& file);

/// The pool in the file, or none when the file is missing or damaged.
std::optional<TilePool> ReadTiles(const std::string& file);

}  // namespace engine::navigation
