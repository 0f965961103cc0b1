/*
 * Gives the port's day and night missions a shared start and stock; Station uses one position for
 * player and supplies, keeping them together.
 */
#include "content/levels/port/Port.h"

#include "content/prefabs/player/Pickups.h"

namespace game::port {

void Station(Level& level, Vec3 post) {
  level.Start(post);
  BuildPostSupply(level.props, post);
}

void StockForSiege(Level& level) {
  SetOut(level, {.ammunition = {{33, 6}, {-24, 13}},
                 .medicine = {{11, 10}, {48, 4}, {-39, 13}, {6, -39}, {-8, 33}},
                 .barrels = {{27, 15}, {43, -2}, {-17, 24}, {-50, 8}, {24, -24}, {-20, -23}}});
}

}  // namespace game::port
