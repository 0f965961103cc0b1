#pragma once

#include "content/levels/Level.h"
#include "content/levels/Stores.h"

// What the sea port's missions share. Points are (x, z).
namespace game::port {

/// Starts the player on a post that he cannot leave, with ammunition at his feet.
void Station(Level& level, Vec3 post);
/// Stores all over the port, for the endless missions.
void StockForSiege(Level& level);

}  // namespace game::port
