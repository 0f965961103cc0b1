#include "content/levels/Levels.h"
#include "content/levels/port/Port.h"
#include "content/prefabs/effects/NightSky.h"
#include "content/prefabs/player/Pickups.h"
#include "content/prefabs/props/Vehicles.h"
#include "enemies/damage/HealthBar.h"
#include "enemies/vehicles/CarAI.h"
#include "enemies/vehicles/CarDamage.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"

namespace game::port {
namespace {

using enum AllMissions;

/// Strikes out the stop of each wave that has fallen, so that a wave beaten on the way does not
/// leave the truck waiting out of sight of the next. It also lets the truck go after the last.
class EscortPace final : public Component {
 public:
  Handle<CarAI> truck;
  std::vector<Handle<WaypointScript>> stops;  ///< For each wave; empty where it is the start.

 private:
  void Update() override {
    const bool won = GUIManagerInGame::KilledAnimals >= GameController::enemiesShouldDie;
    const int beaten =
        std::min<int>(GameController::instance->currentWaveIndex + won, stops.size());
    for (int wave = 0; wave < beaten; ++wave) {
      if (stops.at(wave)) stops[wave]->doesMakeStop = false;
    }
    if (!won) return;
    truck->stop = false;
    Remove();
  }
};

/// A truck with its headlights on that waits at one route point for each wave.
CarAI& AddTruck(Level& level, const std::vector<Vec2>& route, const std::vector<int>& stops,
                float health) {
  CarAI& truck = BuildEscort(level.Ground(route), stops, health);
  auto& pace = truck.object().Add<EscortPace>();
  pace.truck = truck;
  for (const int stop : stops) {
    pace.stops.emplace_back(stop > 0 ? truck.waypoints.at(stop - 1)->Get<WaypointScript>()
                                     : nullptr);
  }
  auto& beam = truck.object()
                   .AddChild("Headlights", {0.0f, 0.5f, 3.2f}, Euler(8.0f, 0.0f, 0.0f))
                   .Add<Light>(LightKind::Spot, Color::Hex(0xFFF0CC), 1.4f);
  beam.range = 30.0f;
  beam.spotAngle = 70.0f;
  return truck;
}

/// Puts out the lamps, and dims what they had lit.
void CutThePower(Level& level) {
  constexpr Color kAfterglow{0.3f, 0.36f, 0.5f};
  level.place.Part("Lamps").SetActive(false);
  for (MeshRenderer* part : level.place.GetAllInChildren<MeshRenderer>()) {
    for (int i = 0; i < part->materialCount(); ++i) {
      Material& material = part->material(i);
      material.color = material.color * kAfterglow;
    }
  }
}

/// From the roof of the office's annex, against pick-ups that circle the apron.
void StopTheConvoy(Level& level) {
  Station(level, level.Floor(-11.9f, 3.2f, 14.5f));
  const auto lane = [&](std::vector<Vec2> route, int firstCorner) {
    const std::vector<Vec2> loop{{-55, 13}, {-52, 19.5f}, {-45, 22},   {-30, 22},   {-23, 19},
                                 {-20, 13}, {-23, 6.5f},  {-30, 3.5f}, {-45, 3.5f}, {-52, 6.5f}};
    std::ranges::rotate_copy(loop, loop.begin() + firstCorner, std::back_inserter(route));
    return CarLane{level.Ground(route), 5};
  };
  BuildCarSpawners({lane({{-69, 29}}, 2), lane({{-70, -3}}, 0)});
}

/// Beside the truck: up the east road, along the quay, down the avenue and out by the west gate.
void ProtectTheTruck(Level& level) {
  level.Start(level.Ground(60, -22));
  AddTruck(level,
           {{64, -17},
            {64, -4},
            {64, 21},
            {61, 29},
            {53, 32.5f},
            {46, 32.5f},
            {17, 32.5f},
            {9, 29},
            {6, 21},
            {6, -9},
            {3, -17},
            {-5, -20},
            {-10, -20},
            {-40, -20},
            {-70, -20}},
           {1, 5, 8, 12, 13}, 1500.0f);
  SetOut(level, {.ammunition = {{59, -2}, {48, 29}, {10.5f, 18}, {-12, -15}},
                 .medicine = {{58, 4}, {51, 28}, {11, 11}, {-14, -24}, {-34, -24}},
                 .barrels = {{69, 28}, {24, 28}, {11, -4}, {-33, -25}}});
}

/// From a stack at the dark end of the quay.
void SnipeByFlareLight(Level& level) {
  Station(level, level.Floor(-59.8f, 5.2f, 19));
  CutThePower(level);
  BuildFlareLauncher(level.props, level.Ground(-30, 13), 4.5f);
  BuildFlareLauncher(level.props, level.Ground(-14, 25), 6.0f);
  BuildFlareLauncher(level.props, level.Ground(-16, 2), 7.0f);
  SetOut(level, {.barrels = {{-19, 25}, {-25, 10}, {-14, -0.5f}}});
}

/// From the east gate, along the foot of the terrace and round into the apron.
void ClearThePortInTheStorm(Level& level) {
  level.Start(level.Ground(72, -19));
  BuildLightning({0, 0, -10});
  level.Route(level.Ground({{36, -22}, {26, -19}, {16, -22}}));
  SetOut(level, {.ammunition = {{56, -24}, {22, -24}, {-13, -24}, {-16, 2}},
                 .medicine = {{47, -24}, {33, -15}, {2, -14.5f}, {-14, -26}, {-13, -1}, {-25, 13}},
                 .barrels = {{29, -16}, {-2, -11}, {-33, -24}, {-34, 13}}});
}

/// On the back of the truck: along the quay, down the avenue and out by the east gate.
void RideOut(Level& level) {
  Object& truck = AddTruck(level,
                           {{-66, 32.5f},
                            {-46, 32.5f},
                            {-20, 32.5f},
                            {-5, 32.5f},
                            {3, 29},
                            {6, 21},
                            {6, 12},
                            {6, -9},
                            {9, -17},
                            {17, -20},
                            {22, -20},
                            {50, -20},
                            {70, -20}},
                           {0, 2, 6, 10, 11}, 3000.0f)
                      .object()
                      .SetName("VehicleEscape");
  constexpr Vec3 kStand{0.0f, 0.85f, -1.3f};
  level.Start(truck.TransformPoint(kStand));
  BuildPostSupply(truck, truck.InverseTransformPoint(truck.Part("Seat").position()));
  // It would float in the rider's face.
  truck.Require<CarDamage>().healthBar->object().SetActive(false);
  SetOut(level, {.barrels = {{-46, 25}, {-1, 20}, {11, -4}, {43, -25}, {69, -14}}});
}

void HoldThePort(Level& level) {
  level.Start(level.Ground(40, 1));
  StockForSiege(level);
}

}  // namespace
}  // namespace game::port

void game::BuildSeaPortNightScene() {
  using namespace port;
  Level level("Places/PortNight");
  level.CoverAtMarkers("Cover");
  BuildRain(level.rig.body, MissionIs(k_SeaPortNight_Thunder) ? 1.0f : 0.4f);
  level.Build({{k_SeaPortNight_CarGunners, StopTheConvoy},
               {k_SeaPortNight_CarProtect, ProtectTheTruck},
               {k_SeaPortNight_Flares, SnipeByFlareLight},
               {k_SeaPortNight_Thunder, ClearThePortInTheStorm},
               {k_SeaPortNight_Escape, RideOut},
               {k_SeaPortNight_Endless, HoldThePort}});
}
