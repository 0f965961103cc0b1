/*
 * Steers a vehicle towards its current waypoint in every physics step, either forwards or in
 * reverse. Something close in front turns goForward off, and the following steps back the vehicle
 * away until there is room ahead or something behind it. While stop is set, or when the index has
 * no waypoint, it only brakes. Wheels 0 and 1 steer, and carType selects which wheels pull.
 */
#include "enemies/vehicles/CarAI.h"

#include "engine/physics/Physics.h"

namespace game {
namespace {

constexpr float kArrival = 2.0f;
// How far the sensors look.
constexpr float kObstacleAhead = 2.0f;
// Reversing starts with an obstacle within 2 but ends only with 5 clear, so the car does not flip
// between the two at one distance.
constexpr float kRoomToGoOn = 5.0f;
constexpr float kObstacleBehind = 1.0f;
/// A squared speed below which it counts as standing.
constexpr float kStanding = 2.0f;
constexpr float kReverseShare = -0.2f;

}  // namespace

float SteerShare(const Object& vehicle, Vec3 point) {
  // A point 3 to the right and 4 ahead gives 0.6, which is 12 degrees at a maxSteer of 20. A point
  // straight behind gives 0, just like one straight ahead.
  return Normalized(vehicle.InverseTransformPoint(point)).x;
}

void CarAI::Start() {
  body_ = object().Require<RigidBody>().SetCenterOfMass(centerOfMass);
  startTime_ = time::Now();
  if (hasGunner && gunner && gunnerPosition) gunner->SetPosition(gunnerPosition->position());
}

void CarAI::PhysicsUpdate() {
  squaredSpeed_ = SqrLength(body_->velocity());
  const Object* waypoint =
      wayPointIndex < std::ssize(waypoints) ? waypoints[wayPointIndex].get() : nullptr;
  if (stop || !waypoint) return ApplyBrake();
  if (applyBrake_) ApplyBrake();
  goForward ? DriveForwards(*waypoint) : Reverse(*waypoint);
}

void CarAI::DriveForwards(const Object& waypoint) {
  Steer(waypoint, 1.0f);
  applyBrake_ = Senses(frontSensors, kObstacleAhead);
  goForward = !applyBrake_;
  if (Distance(object().position(), waypoint.position()) < kArrival) PassWaypoint(waypoint);
  MoveCar();
}

void CarAI::PassWaypoint(const Object& waypoint) {
  applyBrake_ = true;
  const WaypointScript* mark = waypoint.Get<WaypointScript>();
  // The index still moves on below, so clearing stop sends the car to the next waypoint.
  if (doesMakeStops && mark && mark->doesMakeStop) stop = true;
  if (wayPointIndex + 1 < std::ssize(waypoints)) {
    ++wayPointIndex;
  } else if (carBehaviour == CarBehaviour::OneWay) {
    stop = true;
  } else if (carBehaviour == CarBehaviour::Loop) {
    wayPointIndex = 0;
  }
}

void CarAI::Reverse(const Object& waypoint) {
  Steer(waypoint, -1.0f);
  if (Senses(frontSensors, kRoomToGoOn)) {
    applyBrake_ = false;
    // With the default settings this is -50, against 250 when driving forwards.
    SetMotor(acceleration * maxTorque * kReverseShare);
    if (carType != CarType::AWD || squaredSpeed_ < kStanding) SetBrakes(0.0f);
  } else {
    goForward = time::Now() >= startTime_ + startDelay;
  }
  // This test comes last so that it wins: with obstacles at both ends, the car goes forwards.
  if (Senses(rearSensors, kObstacleBehind)) {
    applyBrake_ = false;
    SetBrakes(0.0f);
    goForward = true;
  }
}

void CarAI::Steer(const Object& waypoint, float way) {
  // The waypoint is brought to the car's own height, or a slope would weaken the steering.
  const Vec3 level = Flat(waypoint.position()) + kUp * object().position().y;
  WheelColliders[0]->steerAngle = WheelColliders[1]->steerAngle =
      way * maxSteer * SteerShare(object(), level);
}

void CarAI::MoveCar() {
  const bool tooFast = squaredSpeed_ >= MaxSpeed;
  SetMotor(tooFast ? 0.0f : acceleration * maxTorque);
  SetBrakes(tooFast ? deceleration : 0.0f);
}

void CarAI::ApplyBrake() {
  SetBrakes(brakeTorque);
  if (squaredSpeed_ < kStanding) applyBrake_ = false;
}

void CarAI::SetMotor(float torque) {
  const int first = carType == CarType::BWD ? 2 : 0;
  const int last = carType == CarType::FWD ? 1 : 3;
  for (int i = first; i <= last; ++i) WheelColliders[i]->motorTorque = torque;
}

void CarAI::SetBrakes(float torque) {
  for (const Handle<WheelCollider>& wheel : WheelColliders) wheel->brakeTorque = torque;
}

bool CarAI::Senses(const Sensors& sensors, float distance) const {
  return std::ranges::any_of(sensors, [&](const Handle<Object>& sensor) {
    return sensor && physics::Raycast(sensor->position(), sensor->forward(), distance, DetectLayer);
  });
}

}  // namespace game
