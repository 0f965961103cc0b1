#include "content/levels/Goals.h"
#include "content/levels/Levels.h"
#include "content/levels/jungle/Jungle.h"
#include "content/prefabs/player/Pickups.h"
#include "content/prefabs/props/Hazards.h"

namespace game {
namespace {

using namespace jungle;
using enum AllMissions;

/// Up the meadow from the south and through the village, against three ever keener squads.
void ClearTheVillage(Level& level) {
  level.Start(level.Ground(13, -30), 352.0f);
  level.Route(level.Ground({{-1, 2}, {8, 4}, {17, 5}}));
  level.Route(level.Ground({{7, 24}, {7, 36}, {6, 48}}));

  Barrels(level, {{19, -1.5f}, {-4, 18}, {14.5f, 17}});
  BuildAmmoBox(level.props, level.Ground(8, -18.5f), 180.0f);
  BuildAmmoBox(level.props, level.Ground(4.5f, -5.5f), 100.0f, true);
  for (const Vec3& spot : level.Ground({{14, -18.5f}, {9.5f, -5}, {13, 12}})) {
    BuildMedicBox(level.props, spot, 180.0f);
  }
}

/// Up the path from the south road to the stockade, where two captives wait in cages, one for
/// each wave of guards.
void FreeTheCaptives(Level& level) {
  level.Start(level.Ground(31, -68), 8.0f);
  level.Opening({{{12, 16, -74}, {34, 2, -40}},
                 {{22, 10, -56}, {28, 1, -44}},
                 {{42, 8, -52}, {44, 1, -41}},
                 {{31, 3.5f, -72}, {33, 1.5f, -52}}});
  level.Route(level.Ground({{28, -38}, {38, -30}, {40, -40}, {32, -42}}));
  level.Route(level.Ground({{52, -30}, {54, -40}, {48, -47}}));
  const Vec3 safety = level.Ground(29, -64);
  AddHostages(level, {{240.0f, {{{level.Marker("Cage0"), 40.0f}, safety}}},
                      {200.0f, {{{level.Marker("Cage1"), 285.0f}, safety}}}});
  Supply(level, {{35.5f, -62}, {22, -46}}, true);
  BuildMedicBox(level.props, level.Ground(46, -30), 200.0f);
  // None near the cages: one blast on a captive kills them all.
  Barrels(level, {{38.5f, -25}, {54, -33}, {37, -17}});
}

/// From the post over the village, and then from the post over the stockade.
void SnipeFromTheRidge(Level& level) {
  const Vec3 first = TakePost(level, "PostA", 46.0f);
  level.controller.playerTempPos = level.props.AddChild("Post", first);
  const Vec3 second = level.Marker("PostB");
  AddSecondPost(level, second);
  BuildPostSupply(level.props, second);
}

}  // namespace

void BuildJungleDayScene() {
  Level level("Places/JungleDay");
  PrepareValley(level);
  level.Build({{k_JungleDay_Easy, ClearTheVillage},
               {k_JungleDay_Hostages, FreeTheCaptives},
               {k_JungleDaySniper_Legendary, SnipeFromTheRidge},
               {k_JungleDay_Endless, [](Level& level) {
                  HoldTheValley(level, {10, 2}, 0.0f);
                }}});
}

}  // namespace game
