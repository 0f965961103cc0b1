#pragma once

#include "content/levels/Level.h"

namespace game {

/// What a level leaves lying about for the player, at points (x, z) on the ground.
struct Stores {
  std::vector<Vec2> ammunition;  ///< Every second box also holds grenades.
  std::vector<Vec2> medicine;
  std::vector<Vec2> barrels;
};

void SetOut(Level& level, const Stores& stores);

}  // namespace game
