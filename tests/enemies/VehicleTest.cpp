/*
 * Drives the cars, the escort and the jeeps along their routes and checks what happens when they
 * stop, are wrecked or arrive. The routes come from `kCircuit` and `WindingRoad`, and the same
 * points serve again as the places where a vehicle should be found. Waits have time limits, so a
 * vehicle that gets stuck fails its test instead of holding it up.
 */
#include "content/prefabs/props/Hazards.h"
#include "content/prefabs/props/Vehicles.h"
#include "enemies/EnemyTest.h"
#include "enemies/emplaced/EnemyGunnerAI.h"
#include "enemies/hazards/LandMineManager.h"
#include "enemies/hazards/MineScript.h"
#include "enemies/vehicles/CarAI.h"
#include "enemies/vehicles/CarDamage.h"
#include "enemies/vehicles/CarEngine.h"
#include "enemies/vehicles/CarSpawner.h"
#include "enemies/vehicles/JeepMove.h"
#include "enemies/vehicles/JeepMoveGetAway.h"
#include "missions/GameController.h"

namespace game {
namespace {

using VehicleTest = EnemyTest;

// The last four points form a rectangle of 40 by 25 m; the first lies 20 m outside it, on the line
// of its near side.
const std::vector<Vec3> kCircuit{
    {-40, 0, 20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, 45}, {-20, 0, 45}};

// Points lie 10 m apart in x and swing between z = 30 and 34: the first is (-60, 0, 30), the
// second (-50, 0, 34), and number 10 is (40, 0, 30).
std::vector<Vec3> WindingRoad(int points) {
  std::vector<Vec3> road;
  road.reserve(points);
  for (int i = 0; i < points; ++i)
    road.emplace_back(10.0f * i - 60.0f, 0.0f, 30.0f + 4.0f * (i % 2));
  return road;
}

TEST_F(VehicleTest, AnEnemyCarLapsItsRouteWithItsGunnerFiring) {
  OpenArena([](Object&) { BuildCarSpawners({{kCircuit, 1}}); });
  const CarAI& car = *scene::FindFirst<CarAI>();
  // The index runs from 0 to 3 and wraps, so this covers more than one lap although the circuit
  // lists five points.
  for (const int next : {1, 2, 3, 0, 1, 2}) {
    ASSERT_TRUE(StepUntil([&] { return car.wayPointIndex == next; }, 12.0f)) << next;
    // Allows the car to lean by about 11 degrees at most.
    EXPECT_GT(car.object().up().y, 0.98f);
  }
  EXPECT_LT(Distance(car.gunner->position(), car.gunnerPosition->position()), 0.01f);
  EXPECT_GT(Harm(), 0.0f);
}

TEST_F(VehicleTest, WreckedCarsAreCountedAndReplacedWhetherOrNotTheirGunnerLives) {
  OpenArena([](Object&) { BuildCarSpawners({{kCircuit, 2}}); });
  StepFor(1.0f);
  EXPECT_EQ(GameController::enemiesShouldDie, 2);
  const Handle<CarDamage> first = scene::FindFirst<CarDamage>();
  // The first gunner is shot before his car is wrecked, while the second is left in place, so both
  // cases are met.
  scene::FindFirst<EnemyGunnerAI>()->ApplyDamage(500.0f, kZero, kZero, false);
  // Leaves the car 199 points, from which it blows up within seconds without another hit.
  first->Hit(first->Health - 199.0f);
  ASSERT_TRUE(StepUntil([&] { return first->isExploded; }, 7.0f));
  EXPECT_FALSE(GameState::GetInstance().shouldFinishLevel);

  // The replacement is looked for only after the wreck has gone, so the next search can't find the
  // old car again.
  ASSERT_TRUE(StepUntil([&] { return !first; }, 3.1f));
  Step();
  scene::FindFirst<CarDamage>()->Hit(1000.0f);
  StepFor(4.0f);
  EXPECT_EQ(CarSpawnerManager::instance->destroyedCars, 2);
  // Two cars and two deaths: the gunner shot beforehand is not counted again with his car.
  EXPECT_EQ(Deaths(), 2);
  EXPECT_TRUE(GameState::GetInstance().shouldFinishLevel);
  EXPECT_FALSE(scene::FindFirst<CarAI>());
}

TEST_F(VehicleTest, TheEscortWaitsAtItsStopsAndItsLossHurtsThePlayer) {
  Handle<CarAI> escort;
  OpenArena([&](Object&) { escort = BuildEscort(kCircuit, {2}); });
  ASSERT_TRUE(StepUntil([&] { return escort->stop; }, 25.0f));
  StepFor(5.0f);
  EXPECT_LT(Distance(Flat(escort->object().position()), kCircuit[2]), 2.0f);

  auto& damage = escort->object().Require<CarDamage>();
  const float health = damage.Health;
  Spawn(kRifleman, {40, 0, 20}).SetTarget(tags::kCar, true);
  EXPECT_TRUE(StepUntil([&] { return damage.Health < health; }));

  // The escort does not move on by itself here; clearing the flag sends it to the end of its
  // route, where it stops unasked.
  escort->stop = false;
  ASSERT_TRUE(StepUntil([&] { return escort->stop; }, 30.0f));
  EXPECT_LT(Distance(Flat(escort->object().position()), kCircuit.back()), 2.1f);
  damage.Hit(1e4f);
  Step(2);
  // The rifleman's gun takes single points, so a loss of 1000 can only come from the wreck of the
  // escort.
  EXPECT_GE(Harm(), 1000.0f);
}

TEST_F(VehicleTest, TheSimpleDriverFollowsItsNodes) {
  OpenArena();
  Object& car = Instantiate(EnemyCarPrefab(), {0, 1, 20});
  auto& driver = car.Require<CarAI>();
  // The car's own driver is switched off, so that only the engine added below works the wheels.
  driver.SetEnabled(false);
  auto& engine = car.Add<CarEngine>();
  // The wheels are taken over in the order front left, front right, rear left, rear right, which
  // has to match the order in `WheelColliders`.
  std::tie(engine.wheelFL, engine.wheelFR, engine.wheelRL, engine.wheelRR) =
      std::tuple_cat(driver.WheelColliders);
  engine.path = scene::Create("Path");
  // The first node is where it stands, which gives no direction to steer in.
  for (const Vec3& node : {car.position(), Vec3(6, 1, 45), Vec3(-6, 1, 70), kZero})
    engine.path->AddChild("Node", node);
  engine.centerOfMass = driver.centerOfMass;
  engine.frontSensorPosition.z = 2.6f;
  engine.maxMotorTorque = 600.0f;
  engine.maxSpeed = 15.0f;
  // Steering at its own position has to give 0 and not a division by zero, which would spoil the
  // wheel angle.
  EXPECT_EQ(SteerShare(car, car.position()), 0.0f);
  Step();
  EXPECT_TRUE(std::isfinite(engine.wheelFL->steerAngle));
  EXPECT_TRUE(StepUntil([&] { return engine.currentNode == 3; }, 25.0f));
}

TEST_F(VehicleTest, TheTargetJeepBecomesATargetOnArrival) {
  Handle<JeepMove> jeep;
  OpenArena([&](Object&) { jeep = BuildTargetJeep(WindingRoad(6)); },
            AllMissions::k_JungleNight_Sniper);
  EXPECT_FALSE(jeep->cube->enabled());
  ASSERT_TRUE(StepUntil([&] { return jeep->carstopped; }, 20.0f));
  EXPECT_LT(Distance(jeep->object().position(), WindingRoad(6).back()), 2.0f);
  EXPECT_TRUE(jeep->cube->enabled());
}

TEST_F(VehicleTest, TheGetawayJeepWaitsOnlyWhileMinesRemain) {
  for (const bool clearedEarly : {false, true}) {
    Handle<JeepMoveGetAway> jeep;
    OpenArena(
        [&](Object&) {
          jeep = BuildGetawayJeep(WindingRoad(13));
          // The mine lies on the last stretch, between points 11 and 12, so the jeep has to wait
          // before it, at point 10.
          BuildMinefield({{52, 0, 33}});
        },
        AllMissions::k_JungleNight_Getaway);
    // The flag belongs to the shared game state and would still be set from the first round,
    // ending the second at once.
    GameState::GetInstance().shouldFinishLevel = false;
    if (!clearedEarly) {
      StepFor(40.0f);
      EXPECT_LT(Distance(jeep->object().position(), WindingRoad(13)[10]), 2.0f);
    }
    scene::FindFirst<MineScript>()->ForceExplode();
    EXPECT_TRUE(StepUntil([] { return GameState::GetInstance().shouldFinishLevel; }, 40.0f));
  }
}

}  // namespace
}  // namespace game
