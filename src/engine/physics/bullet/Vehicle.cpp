/*
 * Carries a body on Bullet's raycast vehicle, which holds it up on spring rays instead of wheel
 * shapes. BeforeStep turns the wheels' torques and steering into Bullet's inputs and decides about
 * parking. The vehicle then acts during the world's step, with its rays coming through castRay,
 * and AfterStep writes ground contact, lift and spin back. Wheel i of Bullet's vehicle is
 * wheels_[i], so both must keep the same order.
 */
#include "engine/physics/bullet/Vehicle.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/Time.h"
#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Simulation.h"

namespace engine::physics {
namespace {

/// Bullet's brakes let a vehicle creep down a slope, so one that has stood this long is parked.
constexpr int kStepsBeforeParking = 25;
constexpr float kCreepSpeed = 0.15f;

bool Braking(const WheelCollider& wheel) {
  return wheel.brakeTorque > 0.0f && wheel.brakeTorque >= std::abs(wheel.motorTorque);
}

}  // namespace

std::unique_ptr<Vehicle> Vehicle::For(Body& body) {
  auto wheels = body.component.object().GetAllInChildren<WheelCollider>();
  std::erase_if(wheels, [&](const WheelCollider* wheel) {
    // A wheel below a nested body belongs to that body.
    return !wheel->running() || wheel->object().GetInParents<RigidBody>() != &body.component;
  });
  return wheels.empty() ? nullptr : std::make_unique<Vehicle>(body, std::move(wheels));
}

Vehicle::Vehicle(Body& body, std::vector<WheelCollider*> wheels)
    : body_(body), wheels_(std::move(wheels)), vehicle_({}, body.rigid(), this) {
  vehicle_.setCoordinateSystem(0, 1, 2);
  for (const WheelCollider* wheel : wheels_) AddWheel(*wheel);
  // SetParked ignores an unchanged state, so this adds the action only if parked_ starts out true.
  SetParked(false);
}

Vehicle::~Vehicle() { Simulation::Get().world().removeAction(&vehicle_); }

void Vehicle::AddWheel(const WheelCollider& wheel) {
  // The springs are just strong enough to carry the body at half their travel.
  btRaycastVehicle::btVehicleTuning tuning;
  const float share = 1.0f / static_cast<float>(wheels_.size());
  // Bullet multiplies the spring force by the body's mass, so mass is left out here. With gravity
  // 10, 4 wheels and a travel of 0.2, stiffness is 10 * 0.25 / 0.2 = 12.5; compressed by 0.2, each
  // wheel bears 2.5 per unit of mass, a quarter of the weight.
  tuning.m_suspensionStiffness = -kGravity.y * share / wheel.suspensionTravel;
  const float criticalDamping = 2.0f * std::sqrt(tuning.m_suspensionStiffness * share);
  tuning.m_suspensionCompression = 0.6f * criticalDamping;
  tuning.m_suspensionDamping = 0.8f * criticalDamping;
  tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;
  tuning.m_frictionSlip = wheel.grip;

  const Object& chassis = body_.component.object();
  const Vec3 hub =
      chassis.InverseTransformDirection(wheel.object().position() - chassis.position());
  const Vec3 mount = hub + kUp * wheel.suspensionTravel - body_.centerOffset();
  vehicle_.addWheel(ToBullet(mount), ToBullet(kDown), ToBullet(-kRight),
                    2.0f * wheel.suspensionTravel, wheel.radius, tuning, false);
}

void Vehicle::SetParked(bool parked) {
  if (parked == parked_) return;
  parked_ = parked;
  btDiscreteDynamicsWorld& world = Simulation::Get().world();
  parked ? world.removeAction(&vehicle_) : world.addAction(&vehicle_);
  // Forced, because setActivationState would not take a body out of DISABLE_DEACTIVATION.
  body_.rigid()->forceActivationState(parked ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
}

void Vehicle::BeforeStep() {
  // Bullet lets each wheel try to stop the whole body, so brakes stronger than the tyres shake it.
  const float weight = body_.component.mass() * -kGravity.y / static_cast<float>(wheels_.size());
  bool held = true;
  for (int i = 0; i < vehicle_.getNumWheels(); ++i) {
    const WheelCollider& wheel = *wheels_[i];
    // Bullet ignores the brake on a wheel that has engine force, so the brake is taken off the
    // motor torque here: 100 and 30 give 70, -100 and 30 give -70.
    const float drive = wheel.motorTorque - Sign(wheel.motorTorque) * wheel.brakeTorque;
    vehicle_.applyEngineForce(Braking(wheel) ? 0.0f : drive / wheel.radius, i);
    vehicle_.setBrake(std::min(wheel.brakeTorque / wheel.radius, weight) * time::kPhysicsStep, i);
    vehicle_.setSteeringValue(wheel.steerAngle * kDegToRad, i);
    held = held && Braking(wheel) && wheel.grounded_;
  }
  // A parked body that is active has been woken by something, so the count restarts and the
  // vehicle is unparked.
  const bool woken = parked_ && body_.rigid()->isActive();
  const auto [from, to] = body_.lastTravel();
  const bool still = Distance(from, to) < kCreepSpeed * time::kPhysicsStep;
  stillSteps_ = held && still && !woken ? stillSteps_ + 1 : 0;
  SetParked(stillSteps_ > kStepsBeforeParking);
}

void Vehicle::AfterStep() {
  const float speed = Dot(body_.velocity, FromBullet(vehicle_.getForwardVector()));
  for (int i = 0; i < vehicle_.getNumWheels(); ++i) {
    WheelCollider& wheel = *wheels_[i];
    const btWheelInfo::RaycastInfo& ground = vehicle_.getWheelInfo(i).m_raycastInfo;
    const float degreesASecond = speed / wheel.radius * kRadToDeg;
    wheel.grounded_ = ground.m_groundObject != nullptr;
    // Zero when the wheel is at its hub position, positive when the ground pushes it up.
    wheel.lift_ = wheel.suspensionTravel - ground.m_suspensionLength;
    // 360 degrees a second is one turn a second, or 60 a minute.
    wheel.rpm_ = degreesASecond / 6.0f;
    wheel.roll_ = Repeat(wheel.roll_ + degreesASecond * time::kPhysicsStep, 360.0f);
  }
}

void* Vehicle::castRay(const btVector3& from, const btVector3& to,
                       btVehicleRaycasterResult& result) {
  const std::optional<RayHit> hit =
      CastFromBody(body_.component.object(), FromBullet(from), FromBullet(to));
  if (!hit) return nullptr;
  result.m_hitPointInWorld = ToBullet(hit->point);
  result.m_hitNormalInWorld = ToBullet(hit->normal);
  result.m_distFraction = hit->distance / from.distance(to);
  // Bullet only checks this for null.
  return hit->collider;
}

}  // namespace engine::physics
