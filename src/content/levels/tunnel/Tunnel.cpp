// The mine under the pass. From the cutting (0, -50) the adit runs north past the first store
// (11, -22) to the hub (0, 4). The cross gallery leads west to the old workings (-43, 22) and east
// to the great hall (31, 28); the north gallery (0, 44) joins them, and a crosscut from the hub
// ends in the magazine (2, 29).
#include "content/levels/Goals.h"
#include "content/levels/Levels.h"
#include "content/prefabs/player/Pickups.h"
#include "content/prefabs/props/Hazards.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Tags.h"
#include "player/weapons/PlayerWeapons.h"

namespace game {
namespace {

using enum AllMissions;
using Points = std::vector<Vec2>;

/// An ammunition box with a medical box beside it at each point.
void Supply(Level& level, const Points& points) {
  for (const Vec2& point : points) {
    BuildAmmoBox(level.props, level.Ground(point.x, point.y), 90.0f, true);
    BuildMedicBox(level.props, level.Ground(point.x + 0.9f, point.y - 0.9f), 90.0f);
  }
}

void Barrels(Level& level, const Points& points) {
  for (const Vec3& spot : level.Ground(points)) BuildBarrel(level.props, spot);
}

Spot At(const Level& level, Vec2 point, float yaw) { return {level.Ground(point.x, point.y), yaw}; }

// Where supplies are left.
constexpr Vec2 kInCutting{-1.5f, -56.5f};
constexpr Vec2 kInFirstStore{14.5f, -24.5f};
constexpr Vec2 kInHub{-4.5f, 7.0f};
constexpr Vec2 kInWorkings{-45.5f, 17.0f};
constexpr Vec2 kInHall{37.0f, 22.5f};
constexpr Vec2 kInMagazine{0.0f, 31.0f};

constexpr Vec2 kExit{1.5f, -54.0f};

/// How bright the mine's surfaces are once the power is cut, and through the goggles.
constexpr float kPowerCut = 0.14f;
constexpr float kThroughGoggles = 0.85f;
/// What is not lit by the bulbs keeps a little of the light from the mouth.
constexpr float kOtherwiseDark = 0.22f;

SharedMaterial Shaded(const SharedMaterial& look, float brightness) {
  SharedMaterial copy = Share(*look);
  copy->color = look->color.Scaled(brightness);
  copy->emissive = look->emissive.Scaled(brightness);
  return copy;
}

/// The bulbs stutter for a moment before the power fails.
void AddFlicker(MeshRenderer& rock, const SharedMaterial& bulbs, Object& lamps) {
  std::vector<std::pair<Handle<Light>, float>> lights;
  for (Light* light : lamps.GetAllInChildren<Light>())
    lights.emplace_back(*light, light->intensity);
  const Color glow = bulbs->color;
  auto& flicker = rock.object().Add<Animator>();
  flicker.AddState(Clip("Flicker", 0.6f, Wrap::Loop)
                       .Drive(flicker,
                              [lights, bulbs, glow](float power) {
                                bulbs->color = glow.Scaled(power);
                                for (const auto& [light, intensity] : lights) {
                                  if (light) light->intensity = intensity * power;
                                }
                              },
                              {{{0.0f, 1.0f},
                                {0.08f, 0.15f},
                                {0.14f, 1.0f},
                                {0.3f, 0.4f},
                                {0.36f, 1.0f},
                                {0.5f, 0.1f},
                                {0.6f, 1.0f}}}));
  flicker.SetEnabled(false);
}

/// The goggles' rules change the rock, the timber and the bulbs; whatever else the bulbs lit goes
/// dark with them here.
void WireThePower(Level& level) {
  PlayerWeapons& weapons = level.rig.weapons;
  MeshRenderer& rock = level.place.Part("Rock").Require<MeshRenderer>();
  MeshRenderer& timber = level.place.Part("Timber").Require<MeshRenderer>();
  MeshRenderer& bulbs = level.place.Part("Bulbs").Require<MeshRenderer>();
  weapons.isTunnel = true;
  weapons.tunnelGroundMesh = rock;
  weapons.tunnelWoodMesh = timber;
  weapons.tunnelLightsMesh = bulbs;
  weapons.tunnelGround = rock.sharedMaterials().at(0);
  weapons.tunnelGroundN = Shaded(weapons.tunnelGround, kThroughGoggles);
  weapons.tunnelGroundDark = Shaded(weapons.tunnelGround, kPowerCut);
  weapons.tunnelWood = timber.sharedMaterials().at(0);
  weapons.tunnelWoodN = Shaded(weapons.tunnelWood, kThroughGoggles);
  weapons.tunnelWoodsDark = Shaded(weapons.tunnelWood, kPowerCut);
  weapons.tunnelLightsDark = Shaded(bulbs.sharedMaterials().at(0), kPowerCut);
  Object& lamps = level.place.Part("Lamps");
  AddFlicker(rock, bulbs.sharedMaterials().at(0), lamps);
  level.hud.manager.nightVisionButton->SetTag(tags::kNight);

  std::vector<Handle<MeshRenderer>> others;
  for (MeshRenderer* renderer : level.place.GetAllInChildren<MeshRenderer>()) {
    if (renderer != &rock && renderer != &timber && renderer != &bulbs)
      others.emplace_back(*renderer);
  }
  weapons.onPowerCut.Add(level.controller, [others, lamps = Handle<Object>(lamps)] {
    if (lamps) lamps->SetActive(false);
    for (const Handle<MeshRenderer>& renderer : others) {
      if (!renderer) continue;
      std::vector<SharedMaterial> dark;
      for (const SharedMaterial& look : renderer->sharedMaterials())
        dark.push_back(Shaded(look, kOtherwiseDark));
      renderer->SetMaterials(std::move(dark));
    }
  });
}

/// The guard at the mouth falls first; then the charges go off one store after another unless
/// they are found in time.
void DefuseTheCharges(Level& level) {
  level.Start(level.Ground(4.5f, -56.5f));
  level.Opening(
      {{{5, 9, -57.5f}, {0, 2, -42}}, {{2, 5, -48}, {0, 2, -36}}, {{0, 3, -40}, {-1, 1.5f, -26}}});
  level.Route(level.Ground({{-1, -40}, {-0.5f, -30}, {-2, -20}}));
  AddBombs(level, {{100.0f, {At(level, {13.5f, -22.0f}, 200)}},
                   {110.0f, {At(level, {1.0f, 8.5f}, 230), At(level, {-43.5f, 22.5f}, 150)}},
                   {130.0f, {At(level, {25.5f, 31.5f}, 225), At(level, {2.5f, 27.5f}, 250)}}});
  Barrels(level, {{3.5f, -45.0f}, {3.5f, -2.0f}, {28.0f, 36.5f}});
  Supply(level, {kInCutting, kInFirstStore, kInHub, kInHall});
}

/// The power is cut deep in the hall; the way out runs back through the hub and down the adit.
void FindTheWayOut(Level& level) {
  level.Start(level.Ground(34.5f, 35.5f));
  WireThePower(level);
  AddExit(level, level.Ground(kExit.x, kExit.y));
  Barrels(level, {{24.5f, 30.0f}, {-3.5f, -1.0f}, {1.5f, -33.0f}});
  Supply(level, {kInHall, kInHub, kInFirstStore});
}

/// Two miners are held in the old workings. Knife the guards on the way, then fight back out.
void FreeTheMiners(Level& level) {
  level.Start(level.Ground(-2.0f, -55.0f));
  level.Route(level.Ground({{-12, 5.5f}, {-24, 6.5f}, {-31.5f, 12}}));
  level.Route(level.Ground({{-32.5f, 18}, {-32, 30}, {-29, 38}}));
  const Vec3 safe = level.Ground(-31.5f, 9.0f);
  AddHostages(
      level,
      {{240.0f,
        {{At(level, {-44.5f, 25.5f}, 120), safe}, {At(level, {-44.5f, 21.5f}, 200), safe}}}});
  AddExit(level, level.Ground(kExit.x, kExit.y));
  Supply(level, {kInCutting, kInHub, kInWorkings});
}

/// Five packages lie in five stores; whoever is still inside when time runs out is found.
void GatherThePackages(Level& level) {
  level.Start(level.Ground(-0.5f, -55.5f));
  level.Route(level.Ground({{-12, 5.5f}, {-24, 6.5f}, {-31, 10}}));
  AddPackages(level,
              level.Ground(
                  {{14.0f, -22.0f}, {-5.5f, 2.0f}, {-45.0f, 19.5f}, {36.0f, 26.0f}, {1.5f, 27.5f}}),
              330.0f);
  AddExit(level, level.Ground(kExit.x, kExit.y));
  Barrels(level, {{3.5f, -2.0f}, {-30.5f, 4.5f}, {28.0f, 36.5f}});
  Supply(level, {kInCutting, kInHub, kInWorkings, kInHall});
}

/// The signals room, the generators and the radios: wreck all five, then get out before the
/// reinforcements close the mouth.
void WreckTheEquipment(Level& level) {
  level.Start(level.Ground(2.5f, -57.0f));
  level.Route(level.Ground({{8, 4.5f}, {18, 4}, {28, 7.5f}}));
  constexpr Vec3 kGenerator{1.6f, 1.1f, 0.9f};
  constexpr Vec3 kRadio{1.2f, 1.3f, 0.7f};
  AddDemolitionTargets(level,
                       {{At(level, {14.8f, -23.5f}, 270), "Props/RadioSet", kRadio},
                        {At(level, {-4.5f, 1.0f}, 20), "Props/Generator", kGenerator},
                        {At(level, {-43.5f, 27.3f}, 180), "Props/RadioSet", kRadio},
                        {At(level, {34.0f, 20.5f}, 0), "Props/Generator", kGenerator},
                        {At(level, {2.0f, 33.0f}, 180), "Props/RadioSet", kRadio}},
                       360.0f);
  AddTunnelMouth(level, At(level, {0.0f, -40.0f}, 0), 6.0f);
  AddExit(level, level.Ground(kExit.x, kExit.y));
  Barrels(level, {{3.5f, -2.0f}, {28.0f, 36.5f}});
  Supply(level, {kInCutting, kInHub, kInHall, kInMagazine});
}

}  // namespace

void BuildTunnelScene() {
  Level level("Places/Tunnel");
  level.CoverAtMarkers("Cover");
  level.rig.camera.background = environment().fogColor;
  level.Build({{k_TunnelBombs, DefuseTheCharges},
               {k_TunnelDark, FindTheWayOut},
               {k_TunnelHostages_Legendary, FreeTheMiners},
               {k_TunnelCollection, GatherThePackages},
               {k_TunnelDestruction, WreckTheEquipment}});
}

}  // namespace game
