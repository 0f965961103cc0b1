/*
 * Sets boxes and barrels on the lowest floor at each listed point, as children of the level's
 * props.
 */
#include "content/levels/Stores.h"

#include "content/prefabs/player/Pickups.h"
#include "content/prefabs/props/Hazards.h"

namespace game {

void SetOut(Level& level, const Stores& stores) {
  bool grenades = false;
  for (const Vec3& spot : level.Ground(stores.ammunition)) {
    // Exchange passes the old value, so boxes get false, true, false.
    BuildAmmoBox(level.props, spot, 90.0f, std::exchange(grenades, !grenades));
  }
  for (const Vec3& spot : level.Ground(stores.medicine)) BuildMedicBox(level.props, spot, 90.0f);
  for (const Vec3& spot : level.Ground(stores.barrels)) BuildBarrel(level.props, spot);
}

}  // namespace game
