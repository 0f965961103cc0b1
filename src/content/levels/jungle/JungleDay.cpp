#include "content/levels/Goals.h"
#include "content/levels/Levels.h"
#include "content/prefabs/player/Pickups.h"
#include "content/prefabs/props/Hazards.h"

namespace game {
namespace {

using enum AllMissions;

/// Up the meadow from the south and through the village, against three ever keener squads.
void ClearTheVillage(Level& level) {
  level.Start(level.Ground(13, -30), 352.0f);
  level.Route(level.Ground({{-1, 2}, {8, 4}, {17, 5}}));
  level.Route(level.Ground({{7, 24}, {7, 36}, {6, 48}}));

  for (const Vec3& spot : level.Ground({{19, -1.5f}, {-4, 18}, {14.5f, 17}})) {
    BuildBarrel(level.props, spot);
  }
  BuildAmmoBox(level.props, level.Ground(8, -18.5f), 180.0f);
  BuildAmmoBox(level.props, level.Ground(4.5f, -5.5f), 100.0f, true);
  for (const Vec3& spot : level.Ground({{14, -18.5f}, {9.5f, -5}, {13, 12}})) {
    BuildMedicBox(level.props, spot, 180.0f);
  }
}

}  // namespace

void BuildJungleDayScene() {
  Level level("Places/JungleDay");
  for (const char* site : {"Village", "Stockade", "TentCamp", "Road"}) {
    level.CoverAtMarkers(std::string(site) + "Cover");
  }
  level.Build({{k_JungleDay_Easy, ClearTheVillage}});
}

}  // namespace game
