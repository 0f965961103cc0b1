#include "content/levels/Goals.h"
#include "content/levels/Levels.h"
#include "content/levels/jungle/Jungle.h"
#include "content/prefabs/player/Pickups.h"
#include "content/prefabs/props/Hazards.h"
#include "content/prefabs/props/Vehicles.h"
#include "enemies/vehicles/JeepMoveGetAway.h"
#include "foundation/Tags.h"

namespace game {
namespace {

using namespace jungle;
using enum AllMissions;

constexpr int kRoadMarkers = 24;

/// The road's markers from `first` to `last`, both included; north is 0.
std::vector<Vec3> Road(const Level& level, int first, int last) {
  std::vector<Vec3> points;
  for (int n = first; n <= last; ++n) points.push_back(level.Marker(fmt::format("Road{}", n)));
  return points;
}

/// Down from the road to the tent camp with only a knife, to the weapons cached by the campfire,
/// and then to the long rifle under the camouflage net, which a gunner on the tower guards.
void RaidTheCamp(Level& level) {
  level.Start(level.Ground(-36, 57));
  level.Opening(
      {{{-46, 18, 64}, {-30, 3, 42}}, {{-14, 12, 52}, {-22, 3, 40}}, {{-30, 7, 62}, {-34, 3, 50}}});
  level.Route(level.Ground({{-24, 30}, {-17, 36}, {-22, 45}, {-32, 33}}));
  // Beyond the guard, who dozes with his back to the road.
  AddWeaponCache(level, {level.Ground(-26, 39), 200.0f});
  AddRifle(level, level.Ground(-21, 41));
  BuildMedicBox(level.props, level.Ground(-26, 50), 160.0f);
  BuildMedicBox(level.props, level.Ground(-17, 32), 250.0f);
  Barrels(level, {{-15, 37}, {-38, 30}});
}

/// From the post on the ridge, over the road where the jeep runs into an ambush.
void CoverTheJeep(Level& level) {
  TakePost(level, "PostA");
  level.place.Part("PolyTree").SetTag(tags::kPolyTree);
  std::vector<Vec3> route = Road(level, 5, 10);
  route.push_back(level.Ground(-10, 4.5f));
  AddAmbushedJeep(route, 450.0f);
  level.WatchingCamera({{-12, 15, -6}, {-30, 2, 8}}, 50.0f);
  AddExit(level, level.Ground(-16, 0));
}

/// On the back of a jeep down the whole road, from the north gate to the south gate.
void RunTheRoad(Level& level) {
  // The jeep halts for the minefield at its eleventh point, the marker east of the village; a few
  // of the markers on straight stretches before it are left out.
  std::vector<Vec3> route;
  for (const int marker : {0, 2, 4, 5, 6, 7, 8, 9, 11, 12}) {
    route.push_back(level.Marker(fmt::format("Road{}", marker)));
  }
  std::ranges::copy(Road(level, 13, kRoadMarkers - 1), std::back_inserter(route));
  JeepMoveGetAway& jeep = BuildGetawayJeep(route);
  level.Start(jeep.object().TransformPoint({0.45f, 1.8f, -1.8f}));
  // The last mine lies behind the hut south of the road, where only the halted jeep can see it,
  // so that the jeep always halts.
  BuildMinefield(level.Ground({{35, 5}, {37.5f, 4.3f}, {36, 6.5f}, {29.9f, -8.2f}}));
  Object& roadBlock = level.props.AddChild("Road Block");
  for (const Vec2& spot : std::vector<Vec2>{{47, 7}, {38, 11}, {51, 4}}) {
    BuildBarrel(roadBlock, level.Ground(spot.x, spot.y));
  }
  level.WaveObject(Level::waves() - 2, roadBlock);
}

/// In at the stockade's east gate, past guards who see only ahead of them, out of its north gate
/// and up the road to the village, whose guards watch the far side.
void SlipIntoTheStockade(Level& level) {
  level.Start(level.Ground(66, -35));
  level.Route(level.Ground({{46, -50}, {56, -44}, {52, -30}, {46, -24}}));
  level.Route(level.Ground({{40, -24}, {30, -28}, {24, -36}}));
  level.Route(level.Ground({{28, -38}, {36, -44}, {40, -34}}));
  level.Route(level.Ground({{40, -14}, {34, -12}, {30, -18}}));
  level.Route(level.Ground({{0, 10}, {-6, 14}, {4, 18}}));
  Supply(level, {{62, -30}, {36, -52}, {13, -14}});
  Barrels(level, {{38.5f, -25}, {46, -46}});
}

}  // namespace

void BuildJungleNightScene() {
  Level level("Places/JungleNight");
  PrepareValley(level);
  level.Build({{k_JungleNight_First, RaidTheCamp},
               {k_JungleNight_Sniper, CoverTheJeep},
               {k_JungleNight_Getaway, RunTheRoad},
               {k_JungleNightStealth_Legendary, SlipIntoTheStockade},
               {k_JungleNight_Endless, [](Level& level) {
                  HoldTheValley(level, {58, -4}, 0.0f);
                }}});
}

}  // namespace game
