/*
 * Assembles the vehicles: enemy pick-ups and their spawners, the escort truck, and two jeeps. The
 * pick-up and the truck run on wheel colliders under CarAI, the jeeps on a NavAgent. All of them
 * carry an intact look and a hidden wreck, which ShowWreck swaps when a damage or wreck event
 * calls it. Routes become waypoint objects that leave out the first point, which gives the
 * starting place and, with the second, the heading.
 */
#include "content/prefabs/props/Vehicles.h"

#include "content/prefabs/effects/Explosions.h"
#include "content/prefabs/enemies/Body.h"
#include "content/prefabs/enemies/Enemies.h"
#include "content/prefabs/props/Fire.h"
#include "enemies/emplaced/EnemyGunnerAI.h"
#include "enemies/vehicles/CarAI.h"
#include "enemies/vehicles/CarDamage.h"
#include "enemies/vehicles/CarSpawner.h"
#include "enemies/vehicles/CarWheel.h"
#include "enemies/vehicles/JeepMove.h"
#include "enemies/vehicles/JeepMoveGetAway.h"
#include "enemies/vehicles/RollingLook.h"
#include "engine/render/Model.h"
#include "foundation/SoundSettings.h"
#include "foundation/Tags.h"
#include "missions/hud/MapMarker.h"
#include "player/Sounds.h"
#include "player/explosions/GrenadeScript.h"

namespace game {
namespace {

// The model needs a twin whose name ends in Wreck, which AddLooks loads for the hidden wreck.
struct Make {
  const char* model;
  Vec3 hull;  ///< The size of the collider.
  float mass;
};

constexpr Make kJeep{"Props/Jeep", {1.7f, 1.0f, 3.9f}, 1200.0f};
constexpr Make kPickup{"Props/Pickup", {1.9f, 0.9f, 4.9f}, 1600.0f};
constexpr Make kTruck{"Props/Truck", {2.3f, 1.3f, 6.2f}, 3500.0f};
/// A car on wheels has its origin inside its hull, because that is where enemies aim.
constexpr float kPivotHeight = 1.0f;
// The order matters: the index of a name is also the index of its collider in CarAI. The models
// need parts with these names.
constexpr std::array kWheelNames{"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

// Needs two route points; at() throws on a shorter route. The direction is flattened, so a vehicle
// starts level even if the second point is higher.
Quat Heading(const std::vector<Vec3>& route) {
  return LookRotation(Flat(route.at(1) - route.at(0)));
}

/// For all but the first point, at which the vehicle starts.
std::vector<Handle<Object>> BuildWaypoints(const std::vector<Vec3>& route, float lift) {
  // The waypoints hang under a root of their own, because children of the vehicle would move along
  // with it.
  Object& parent = scene::Create("VehicleRoute");
  std::vector<Handle<Object>> waypoints;
  for (std::size_t i = 1; i < route.size(); ++i) {
    waypoints.emplace_back(parent.AddChild("Waypoint", route[i] + kUp * lift));
  }
  return waypoints;
}

/// The intact vehicle with its engine sound, and a hidden wreck beside it.
Object& AddLooks(Object& parent, const Make& make, Vec3 ground) {
  Object& intact = parent.AddChild("Intact", ground);
  intact.Add<Model>(make.model);
  auto& engine = intact.Add<AudioSource>("Sounds/World/Engine");
  engine.loop = engine.positioned = true;
  engine.volume = 0.5f;
  engine.playOnEnable = SoundEffectsOn();
  parent.AddChild("Wreck", ground).SetActive(false).Add<Model>(std::string(make.model) + "Wreck");
  return intact;
}

// The object passed must be the direct parent of what AddLooks made: the car itself, or the
// chassis of a jeep.
void ShowWreck(const Object& looks) {
  looks.FindChild("Intact")->SetActive(false);
  looks.FindChild("Wreck")->SetActive(true);
  PlayEffectAt("Sounds/World/ExplosionLarge", looks.position());
}

CarAI::Sensors AddSensors(Object& car, const Make& make, float way) {
  CarAI::Sensors sensors;
  for (int i = 0; i < 3; ++i) {
    // Three sensors across the bumper, facing outward. For the pick-up they sit at x -0.76, 0 and
    // 0.76, with z at 2.45 in front and -2.45 behind.
    const Vec3 place{0.4f * make.hull.x * (i - 1), -0.4f, 0.5f * make.hull.z * way};
    sensors[i] = car.AddChild("Sensor", place, LookRotation(kForward * way));
  }
  return sensors;
}

CarAI& AddDriver(Object& car, const Make& make, float speed) {
  Object& intact = AddLooks(car, make, kDown * kPivotHeight);
  car.Add<RigidBody>(make.mass).interpolate = true;
  auto& driver = car.Add<CarAI>();
  for (std::size_t i = 0; i < kWheelNames.size(); ++i) {
    Object& shown = intact.Part(kWheelNames[i]);
    auto& wheel = car.AddChild("Wheel").SetPosition(shown.position()).Add<WheelCollider>();
    // Taken from the height of the wheel's centre in the model, so the model must have its wheels
    // resting at height zero.
    wheel.radius = shown.localPosition().y;
    wheel.suspensionTravel = 0.15f;
    // The collider is a child of the car and the visible wheel a part of the model; this link lets
    // the one find the other.
    shown.Add<CarWheel>().targetWheel = wheel;
    driver.WheelColliders[i] = wheel;
  }
  driver.frontSensors = AddSensors(car, make, 1.0f);
  driver.rearSensors = AddSensors(car, make, -1.0f);
  driver.DetectLayer = MaskOf(layers::kExplosive);
  driver.centerOfMass = kDown * 0.5f;
  driver.maxTorque = 0.07f * make.mass;
  driver.deceleration = 0.1f * make.mass;
  // The limit is stored as a square: a speed of 6 becomes 36.
  driver.MaxSpeed = speed * speed;
  // It steers in proportion to the waypoint's bearing; with less it would circle those it misses.
  driver.maxSteer = 50.0f;
  return driver;
}

// The hull may be the car itself or a child of it. Flame, health bar and wreck go by the car in
// both cases, since that is what carries the looks.
CarDamage& AddHull(Object& hull, CarAI& driver, const Make& make, float health) {
  Object& car = driver.object();
  // Whatever the hull's height, its underside ends up 0.5 below the car's origin, which is 0.5
  // above the ground. For the truck the centre is 0.5 * 1.3 - 0.5 = 0.15, so the box spans -0.5 to
  // 0.8.
  hull.Add<BoxCollider>(make.hull, kUp * (0.5f * make.hull.y - 0.5f)).friction = 0.2f;
  auto& damage = hull.Add<CarDamage>();
  damage.Health = health;
  damage.carAI = driver;
  damage.Car = car;
  damage.Flame = AddFire(car, {0.0f, 0.3f, 0.33f * make.hull.z}, 1.6f);
  damage.healthBar = AddHealthBar(car, kUp * 2.4f, 2.0f);
  damage.healthBar->Show();
  damage.ExplosionPrefab = ExplosionEffect(2.0f);
  damage.onExploded.Add(damage, [&car] { ShowWreck(car); });
  return damage;
}

void BuildEnemyCar(Object& car) {
  car.SetLayer(layers::kVehicle);
  CarAI& driver = AddDriver(car, kPickup, 6.0f);
  // Blasts pass over a collider that sits beside a rigid body.
  AddHull(car.AddChild("Hull").SetTag(tags::kMetal), driver, kPickup, 600.0f);

  driver.gunnerPosition = car.Part("GunMount");
  driver.gunner = Instantiate(GunnerPrefab(), car);
  auto& gunner = *driver.gunner->GetInChildren<EnemyGunnerAI>();
  gunner.shootRange = 60.0f;
  gunner.fireRate = 0.4f;
  gunner.damage = 2.0f;
  gunner.accuracy = 40.0f;
  gunner.hitPoints = gunner.maxHealth;
  driver.gunnerGun = gunner.gunBody;
  driver.gunnerTripod = gunner.gunStandBody;
}

/// A jeep is open, so someone has to sit at its wheel.
void SeatDriver(Object& jeep) {
  Object& man = jeep.Part("Driver").AddChild("Man", {0.0f, -0.76f, -0.33f});
  man.Add<Model>("People/Hostage2");
  man.Part("Blindfold").SetActive(false);
  const std::pair<const char*, float> bends[] = {
      {"Thigh", -88.0f}, {"Calf", 45.0f}, {"UpperArm", -35.0f}, {"Forearm", -55.0f}};
  for (const char* side : {"L", "R"}) {
    for (const auto& [bone, pitch] : bends) {
      // Gives the bone this pitch, for instance -88 degrees for Bip01_L_Thigh, and the same on the
      // right side.
      man.Part(fmt::format("Bip01_{}_{}", side, bone)).SetLocalEulerAngles(kRight * pitch);
    }
  }
}

/// Returns the child that carries the looks.
Object& AddRouteJeep(Object& jeep, RouteJeep& driver, const std::vector<Vec3>& route) {
  jeep.SetPosition(route.at(0)).SetRotation(Heading(route));
  // No lift here: a jeep's origin is on the ground, unlike that of a car on wheels.
  driver.waypoints = BuildWaypoints(route, 0.0f);
  auto& agent = jeep.Add<NavAgent>();
  agent.radius = 1.0f;
  agent.acceleration = 7.0f;
  agent.angularSpeed = 90.0f;

  // The looks go on a chassis below the agent's object, so that RollingLook has something to move
  // apart from what the agent steers.
  Object& chassis = jeep.AddChild("Chassis");
  Object& intact = AddLooks(chassis, kJeep, kZero);
  SeatDriver(intact);
  auto& look = chassis.Add<RollingLook>();
  for (const char* name : kWheelNames) look.wheels.emplace_back(intact.Part(name));
  return chassis;
}

}  // namespace

Prefab EnemyCarPrefab() { return {"EnemyCar", BuildEnemyCar}; }

CarSpawnerManager& BuildCarSpawners(const std::vector<CarLane>& lanes) {
  Object& root = scene::Create("CarSpawners");
  auto& manager = root.Add<CarSpawnerManager>();
  for (const CarLane& lane : lanes) {
    const Vec3 start = lane.route.at(0) + kUp * kPivotHeight;
    auto& spawner = root.AddChild("CarSpawner", start, Heading(lane.route)).Add<CarSpawner>();
    spawner.car = EnemyCarPrefab();
    spawner.waypoints = BuildWaypoints(lane.route, kPivotHeight);
    spawner.Cars = lane.cars;
    manager.carSpawners.emplace_back(spawner);
  }
  return manager;
}

CarAI& BuildEscort(const std::vector<Vec3>& route, const std::vector<int>& stops, float health) {
  const BuildScope scope;
  Object& truck = scene::Create("Escort", route.at(0) + kUp * kPivotHeight, Heading(route));
  truck.SetLayer(layers::kTarget).SetTag(tags::kCar).Add<MapMarker>(MapMarker::Kind::Friend);
  CarAI& driver = AddDriver(truck, kTruck, 4.0f);
  // Beside the rigid body, so that one stray grenade does not end the mission.
  AddHull(truck, driver, kTruck, health).isFriendly = true;
  driver.hasGunner = false;
  driver.carBehaviour = CarAI::CarBehaviour::OneWay;
  driver.doesMakeStops = true;
  driver.waypoints = BuildWaypoints(route, kPivotHeight);
  // Stops count route points, while the waypoints begin one later. Stop 3 marks waypoints[2]; stop
  // 0 is the starting point, which has no waypoint, so the driver itself is told to stop. A stop
  // past the end of the route throws.
  for (const int stop : stops) {
    if (stop == 0) {
      driver.stop = true;
    } else {
      driver.waypoints.at(stop - 1)->Add<WaypointScript>().doesMakeStop = true;
    }
  }
  return driver;
}

JeepMove& BuildTargetJeep(const std::vector<Vec3>& route) {
  const BuildScope scope;
  Object& jeep = scene::Create("JeepPrefab");
  auto& driver = jeep.Add<JeepMove>();
  Object& chassis = AddRouteJeep(jeep, driver, route);
  Object& flame = AddFire(chassis, {0.0f, 1.0f, 1.2f}, 1.6f);
  driver.onWrecked.Add(driver, [&chassis, &flame] {
    ShowWreck(chassis);
    flame.SetActive(true);
  });
  // It dips its nose as it brakes for the last bends.
  Object& springs = chassis.Part("Intact").Part("Body");
  driver.animator = springs.Add<Animator>();
  Animator::State& driving = driver.animator->AddState("Driving");
  // There is a transition into Braking but none back. The nose tips by 2 degrees until 0.4 s and
  // is level again at 1.2 s.
  driving.To(driver.animator->AddState(
                 Clip("Braking", 1.2f, Wrap::Hold)
                     .EulerAngles("", {{0.0f, kZero}, {0.4f, kRight * 2.0f}, {1.2f, kZero}})),
             {IfEquals("animState", 1)});

  Object& target = jeep.AddChild("Target", kUp * kPivotHeight);
  driver.cube = target.SetLayer(layers::kTarget).SetTag(tags::kTarget).Add<BoxCollider>(kJeep.hull);
  // The collider starts disabled, so the target cannot be hit until it is enabled. Its box spans
  // 0.5 to 1.5 above the ground.
  driver.cube->SetEnabled(false);
  jeep.Add<MapMarker>(MapMarker::Kind::Friend);
  auto& tank = jeep.Add<GrenadeScript>();
  tank.isCar = true;
  tank.explosion = ExplosionEffect(2.0f);
  return driver;
}

JeepMoveGetAway& BuildGetawayJeep(const std::vector<Vec3>& route) {
  const BuildScope scope;
  Object& jeep = scene::Create(std::string(JeepMoveGetAway::kObjectName));
  auto& driver = jeep.Add<JeepMoveGetAway>();
  // Gets the same looks, agent and waypoints as the target jeep, but no handler is added here to
  // show its wreck.
  AddRouteJeep(jeep, driver, route);
  return driver;
}

}  // namespace game
