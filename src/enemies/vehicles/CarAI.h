#pragma once

#include <array>

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "foundation/Common.h"

namespace game {

class CarSpawner;

/// Marks a waypoint of a vehicle's route.
class WaypointScript final : public Component {
 public:
  bool doesMakeStop = false;
};

/// Drives a vehicle along its waypoints, and backs away from what blocks it.
class CarAI final : public Component {
 public:
  enum class CarType { AWD, BWD, FWD };
  /// At the route's end. PingPong keeps heading for the last waypoint.
  enum class CarBehaviour { Loop, PingPong, OneWay };
  using Sensors = std::array<Handle<Object>, 3>;

  CarType carType = CarType::AWD;
  CarBehaviour carBehaviour = CarBehaviour::Loop;
  bool doesMakeStops = false;
  std::vector<Handle<Object>> waypoints;
  int wayPointIndex = 0;
  bool stop = false;  ///< Holds it still until cleared.

  std::array<Handle<WheelCollider>, 4> WheelColliders;  ///< The steered pair first.
  Sensors frontSensors;
  Sensors rearSensors;
  LayerMask DetectLayer = 0;
  Vec3 centerOfMass = kZero;
  float acceleration = 5.0f;
  float deceleration = 10.0f;
  float brakeTorque = 100000.0f;
  float maxTorque = 50.0f;
  float MaxSpeed = 100.0f;  ///< Squared: 100 is ten metres a second.
  float maxSteer = 20.0f;
  float startDelay = 0.0f;  ///< Until then, only something behind it ends a reverse.
  bool goForward = true;

  Handle<CarSpawner> carSpawner;
  bool hasGunner = true;
  Handle<Object> gunner;
  Handle<Object> gunnerPosition;
  Handle<Object> gunnerGun;
  Handle<Object> gunnerTripod;

 private:
  void Start() override;
  void PhysicsUpdate() override;
  void DriveForwards(const Object& waypoint);
  void Reverse(const Object& waypoint);
  void PassWaypoint(const Object& waypoint);
  void Steer(const Object& waypoint, float way);
  void MoveCar();
  void ApplyBrake();
  void SetMotor(float torque);
  void SetBrakes(float torque);
  bool Senses(const Sensors& sensors, float distance) const;

  Handle<RigidBody> body_;
  float squaredSpeed_ = 0.0f;
  float startTime_ = 0.0f;
  bool applyBrake_ = false;
};

/// How far to the side of a vehicle a point lies: -1 to the left, 1 to the right.
float SteerShare(const Object& vehicle, Vec3 point);

}  // namespace game
