#pragma once

#include "content/levels/Level.h"

// What the sea port's missions share. Points are (x, z).
namespace game::port {

struct Stores {
  std::vector<Vec2> ammunition;  ///< Every second box also holds grenades.
  std::vector<Vec2> medicine;
  std::vector<Vec2> barrels;
};

void SetOut(Level& level, const Stores& stores);
/// Starts the player on a post that he cannot leave, with ammunition at his feet.
void Station(Level& level, Vec3 post);
/// Stores all over the port, for the endless missions.
void StockForSiege(Level& level);

}  // namespace game::port
