/*
 * Translates the component's settings and forces into calls on its Body, which holds the live
 * state. Forces become changes of velocity and spin that Push gathers until the next step.
 * Settings that are read during assembly dismantle the rigid body, and it is built afresh when
 * next needed. Enabling, disabling and the kinematic switch all come down to Body::SetMoving.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Mover.h"

namespace engine {
namespace {

// Keeps divisions by mass finite, and keeps Bullet from treating the body as static, as it does at
// mass 0.
constexpr float kLeastMass = 1e-6f;
constexpr float kSteepestWalk = 50.0f;
constexpr float kHighestStep = 0.35f;
/// A body that rises faster than this is jumping, and no longer keeps to the ground.
constexpr float kJumpSpeed = 0.5f;

// Lasting modes are scaled by the step's length, while the other two act at once in full.
float Duration(ForceMode mode) {
  return mode == ForceMode::Force || mode == ForceMode::Acceleration ? time::kPhysicsStep : 1.0f;
}

bool IgnoresMass(ForceMode mode) {
  return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

}  // namespace

RigidBody::RigidBody(float mass)
    : body_(std::make_unique<physics::Body>(*this)), mass_(std::max(mass, kLeastMass)) {}

RigidBody::~RigidBody() = default;

RigidBody& RigidBody::SetKinematic(bool kinematic) {
  kinematic_ = kinematic;
  body_->SetMoving(running() && !kinematic);
  return *this;
}

RigidBody& RigidBody::SetFreezeRotation(bool freeze) {
  if (std::exchange(freezeRotation_, freeze) != freeze) body_->Dismantle();
  return *this;
}

RigidBody& RigidBody::SetFreezePosition(bool freeze) {
  if (std::exchange(freezePosition_, freeze) != freeze) body_->Dismantle();
  return *this;
}

RigidBody& RigidBody::SetCenterOfMass(Vec3 local) {
  centerOfMass_ = local;
  body_->Dismantle();
  return *this;
}

Vec3 RigidBody::worldCenterOfMass() const { return body_->centerOfMass(); }
Vec3 RigidBody::velocity() const { return body_->velocity; }
Vec3 RigidBody::angularVelocity() const { return body_->angularVelocity; }
bool RigidBody::sleeping() const { return !body_->awake(); }

void RigidBody::SetVelocity(Vec3 velocity) {
  if (kinematic_) return;
  body_->velocity = velocity;
  body_->Wake();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (kinematic_) return;
  body_->angularVelocity = velocity;
  body_->Wake();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  // An Impulse of 10 on 2 kg adds 5 m/s; a VelocityChange of 10 adds 10 m/s whatever the mass.
  body_->Push(force * (Duration(mode) / (IgnoresMass(mode) ? 1.0f : mass_)), kZero);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  // Modes that ignore mass are multiplied by it here and divided by it below, so that the lever
  // works on a true impulse.
  const Vec3 impulse = force * (Duration(mode) * (IgnoresMass(mode) ? mass_ : 1.0f));
  const Vec3 lever = position - worldCenterOfMass();
  body_->Push(impulse / mass_, body_->SpinFromImpulse(Cross(lever, impulse)));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  const Vec3 impulse = torque * Duration(mode);
  body_->Push(kZero, IgnoresMass(mode) ? impulse : body_->SpinFromImpulse(impulse));
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float upwards,
                                  ForceMode mode) {
  const Vec3 away = worldCenterOfMass() - origin;
  // At 4 m from the origin with radius 10 the share is 0.6; past the radius it is negative and
  // nothing is applied. The upwards term tilts the direction without changing the share.
  const float share = radius > 0.0f ? 1.0f - Length(away) / radius : 1.0f;
  if (share > 0.0f) AddForce(Normalized(away + kUp * upwards) * (force * share), mode);
}

void RigidBody::Walk(Vec3 offset) {
  if (offset == kZero) return;
  for (const CapsuleCollider* capsule : object().GetAllInChildren<CapsuleCollider>()) {
    if (!capsule->running() || capsule->isTrigger()) continue;
    physics::Mover mover(*capsule, object(), {kSteepestWalk, kHighestStep, 0.5f * mass_},
                         body_->Lead());
    mover.Move(offset, offset.y <= 0.0f && velocity().y < kJumpSpeed);
    offset = mover.moved();
    // The first running, solid capsule alone steers the walk; without one the offset is applied
    // unhindered.
    break;
  }
  object().Move(offset);
}

void RigidBody::OnAttach() {
  // Colliders that were running before this body was added have to look up their body again.
  for (Collider* collider : object().GetAllInChildren<Collider>()) {
    if (collider->running()) collider->proxy().FindBody();
  }
}

void RigidBody::OnEnable() { body_->SetMoving(!kinematic_); }
void RigidBody::OnDisable() { body_->SetMoving(false); }

}  // namespace engine
