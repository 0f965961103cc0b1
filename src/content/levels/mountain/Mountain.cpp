// The mountain path. From the bottom: the gate (-100, -94), the road block (-72, -74), the meadow
// (-60, -36), the arch (-27, -15), the camp (11, -27), the bridge (40, 4), the narrows (55, 41) and
// the yard (80, 79) at the tunnel's mouth.
#include <map>

#include "content/levels/Goals.h"
#include "content/levels/Levels.h"
#include "content/prefabs/player/Pickups.h"
#include "content/prefabs/props/Hazards.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

using enum AllMissions;
using Points = std::vector<Vec2>;

constexpr Color kEveningTint{1.0f, 0.8f, 0.7f};
constexpr Color kEveningHaze = Color::Hex(0xDCA684);

/// The later missions come back at sunset, to the same scenery in warmer materials.
void SetEvening(Level& level) {
  GameController& controller = level.controller;
  std::map<SharedMaterial, SharedMaterial> warmed;
  for (MeshRenderer* renderer : level.place.GetAllInChildren<MeshRenderer>()) {
    controller.mapRenderers.emplace_back(*renderer);
    std::vector<SharedMaterial>& sections = controller.replaceMaterials.emplace_back();
    for (const SharedMaterial& day : renderer->sharedMaterials()) {
      SharedMaterial& evening = warmed[day];
      if (!evening) {
        evening = Share(*day);
        evening->color = day->color * kEveningTint;
      }
      sections.push_back(evening);
    }
  }
  controller.replaceSkyBox = Texture("Skies/Sunset");
  controller.ambientReplaceColor = environment().ambientSky * kEveningTint;
  environment().fogColor = kEveningHaze;
  Light& sun = level.place.Part("Sun").Require<Light>();
  sun.color = sun.color * kEveningTint;
}

/// An ammunition box with a medical box beside it at each point.
void Supply(Level& level, const Points& points) {
  for (const Vec2& point : points) {
    BuildAmmoBox(level.props, level.Ground(point.x, point.y), 45.0f, true);
    BuildMedicBox(level.props, level.Ground(point.x + 1.1f, point.y - 1.1f), 45.0f);
  }
}

void Barrels(Level& level, const Points& points) {
  for (const Vec3& spot : level.Ground(points)) BuildBarrel(level.props, spot);
}

// Where supplies are left, beside the road.
constexpr Vec2 kAtRoadBlock{-67.5f, -72.5f};
constexpr Vec2 kInMeadow{-62.5f, -51.0f};
constexpr Vec2 kAtArch{-33.0f, -18.5f};
constexpr Vec2 kInCamp{13.0f, -23.5f};
constexpr Vec2 kAtBridge{26.0f, -14.0f};
constexpr Vec2 kAtBridgehead{55.5f, 18.5f};
constexpr Vec2 kAboveNarrows{58.5f, 65.5f};
constexpr Vec2 kInYard{80.0f, 82.5f};

/// Through the road block and across the mined meadow, as far as the arch.
void CrossTheMinefield(Level& level) {
  level.Start(level.Ground(-94, -89.5f));
  level.Route(level.Ground({{-70, -72}, {-64, -64}, {-61, -58}}));
  BuildMinefield(level.Ground({{-60, -52},
                               {-57, -45},
                               {-61, -41},
                               {-55, -38},
                               {-58, -31},
                               {-53.5f, -27},
                               {-64, -46.5f},
                               {-50, -21}}));
  Barrels(level, {{-62, -73.5f}, {-42, -22}});
  Supply(level, {kAtRoadBlock, {-64.5f, -59}, {-53, -18}});
}

/// From the camp over the bridge and through the narrows to the tunnel.
void ReachTheTunnel(Level& level) {
  level.Start(level.Ground(20, -16));
  level.Route(level.Ground({{50, 14}, {54, 22}, {56, 30}}));
  Barrels(level, {{58, 17.5f}, {81, 71}});
  Supply(level, {kAtBridge, kAtBridgehead, kAboveNarrows});
}

/// Out of the tunnel and down to the bridge.
void RetakeThePass(Level& level) {
  level.Start(level.Ground(93, 86.5f));
  level.Route(level.Ground({{55, 57}, {60, 64}, {66, 70}}));
  Barrels(level, {{53, 68}, {52, 9.5f}});
  Supply(level, {kInYard, kAboveNarrows, kAtBridgehead});
}

/// They wait beyond the arch, then close in from the camp behind and from the meadow's shelf.
void BreakTheAmbush(Level& level) {
  level.Start(level.Ground(-3, -24));
  Barrels(level, {{-37, -9.5f}, {-64.5f, -33}, {7, -28}});
  Supply(level, {{-7, -26.5f}, kAtArch, {-53, -18}, kInMeadow});
}

/// The engineer is held below the yard, and walks the whole gorge down to the gate.
void EscortTheEngineer(Level& level) {
  SetEvening(level);
  level.Start(level.Ground(94, 87.2f));
  level.Route(level.Ground({{70, 73}, {63, 68}, {57, 61}}));
  level.Route(level.Ground({{76, 66}, {70, 62}, {74, 70}}));
  AddHostages(level, {{150.0f, {{{level.Ground(50.5f, 59), 70.0f}, level.Ground(-95, -90)}}}},
              2.2f);
  AddWaveGate(level, {level.Floor(40, 8, 4), 45.0f}, 8.0f);
  Supply(level, {kInYard, kAboveNarrows, kAtBridgehead, kInCamp, kAtArch, kInMeadow});
}

/// All the way down to the road block, and back against the clock.
void FetchThePackage(Level& level) {
  SetEvening(level);
  level.Start(level.Ground(91, 85));
  AddPackages(level, {level.Ground(-70, -80)});
  AddExit(level, level.Ground(92, 86));
  Barrels(level, {{58, 17.5f}, {7, -28}, {-64.5f, -33}});
  Supply(level, {kAboveNarrows, kAtBridgehead, kInCamp, kAtArch, kInMeadow, kAtRoadBlock});
}

/// All the way up, to a rock fall that shuts the narrows.
void BlastTheBlockage(Level& level) {
  SetEvening(level);
  level.Start(level.Ground(-94, -89.5f));
  AddBlockage(level, {level.Ground(55, 41), 0.0f});
  AddExit(level, level.Ground(92, 86));
  Barrels(level, {{-62, -73.5f}, {-42, -22}, {21, -22}});
  Supply(level, {kAtRoadBlock, kInMeadow, kAtArch, kInCamp, kAtBridgehead, kAboveNarrows});
}

}  // namespace

void BuildMountainScene() {
  Level level("Places/Mountain");
  level.CoverAtMarkers("Cover");
  // The daytime missions draw no sky, only this.
  level.rig.camera.background = environment().fogColor;
  level.Build({{k_PathwayToTunnel_Part1, CrossTheMinefield},
               {k_PathwayToTunnel_Part2, ReachTheTunnel},
               {k_PathwayBackwards_Part1, RetakeThePass},
               {k_PathwayBackwards_Part2, BreakTheAmbush},
               {k_PathwayRescue_Hostage, EscortTheEngineer},
               {k_PathwayDocuments, FetchThePackage},
               {k_PathwayBlockage, BlastTheBlockage}});
}

}  // namespace game
