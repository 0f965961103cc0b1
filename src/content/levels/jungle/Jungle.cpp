/*
 * Sets up what the valley missions have in common: cover, supplies, barrels and starting posts.
 * Mission builders pass flat (x, z) points, which the level turns into ground positions before
 * anything is placed.
 */
#include "content/levels/jungle/Jungle.h"

#include "content/prefabs/player/Pickups.h"
#include "content/prefabs/props/Hazards.h"

namespace game::jungle {

void PrepareValley(Level& level) {
  for (const char* site : {"Village", "Stockade", "TentCamp", "Ruins", "Road"}) {
    level.CoverAtMarkers(std::string(site) + "Cover");
  }
}

void Supply(Level& level, const std::vector<Vec2>& points, bool grenades) {
  for (const Vec2& point : points) {
    // The exchange hands over the flag and clears it, so with three points the boxes get true,
    // false, false.
    BuildAmmoBox(level.props, level.Ground(point.x, point.y), 45.0f,
                 std::exchange(grenades, false));
    BuildMedicBox(level.props, level.Ground(point.x + 1.1f, point.y - 1.1f), 45.0f);
  }
}

void Barrels(Level& level, const std::vector<Vec2>& points) {
  for (const Vec3& spot : level.Ground(points)) BuildBarrel(level.props, spot);
}

Vec3 TakePost(Level& level, std::string_view post, float heading) {
  const Vec3 spot = level.Marker(post);
  level.Start(spot, heading);
  BuildPostSupply(level.props, spot);
  return spot;
}

void HoldTheValley(Level& level, Vec2 start, float heading) {
  level.Start(level.Ground(start.x, start.y), heading);
  Supply(level, {{3, 1}, {-24, 32}, {30, -30}, {50, 42}, {16, -62}, {10, 62}}, true);
  // A separate call without the flag, so of all nine ammunition boxes only the one at (3, 1) has
  // grenades.
  Supply(level, {{19, 17}, {-40, 10}, {56, -12}});
  Barrels(level, {{19, -1.5f}, {-4, 18}, {-30, 30}, {38, -40}, {44, 38}, {-6, 60}});
}

}  // namespace game::jungle
