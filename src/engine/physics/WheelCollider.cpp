/*
 * Derives the visible wheel's pose from its roll, steering and lift, and has the body rebuilt when
 * a wheel is enabled or disabled.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/bullet/Body.h"

namespace engine {
namespace {

// Body::Assemble calls Vehicle::For, so dismantling is enough to have the vehicle set up anew.
void RefitVehicle(const Object& wheel) {
  if (const RigidBody* body = wheel.GetInParents<RigidBody>()) body->simulated().Dismantle();
}

}  // namespace

Vec3 WheelCollider::wheelPosition() const { return object().position() + object().up() * lift_; }

Quat WheelCollider::wheelRotation() const {
  return object().rotation() * Euler(roll_, steerAngle, 0.0f);
}

void WheelCollider::OnEnable() { RefitVehicle(object()); }
void WheelCollider::OnDisable() { RefitVehicle(object()); }

}  // namespace engine
