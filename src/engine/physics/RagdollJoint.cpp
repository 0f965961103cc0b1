/*
 * Ties two simulated bodies together with a Bullet constraint, which needs both rigid bodies to
 * exist. Attaching records the rest rotation and lists the joint with both bodies.
 * Body::ConnectJoints then builds the constraint, and dismantling either body removes it, so that
 * Connect can make a new one after a rebuild.
 */
#include "engine/physics/RagdollJoint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Simulation.h"

namespace engine {
namespace {

/// Newton metres for each kilogram. Without some friction a body would fold like a rope.
constexpr float kJointFriction = 0.25f;
constexpr int kFirstAngularAxis = 3;

}  // namespace

RagdollJoint::RagdollJoint(RigidBody& connected, Limits limits)
    : connected_(connected), limits_(std::move(limits)) {}

RagdollJoint::~RagdollJoint() { Disconnect(); }

void RagdollJoint::OnAttach() {
  restRotation_ = Inverse(connected_->object().rotation()) * object().rotation();
  object().Require<RigidBody>().simulated().joints.emplace_back(this);
  connected_->simulated().joints.emplace_back(this);
}

void RagdollJoint::Connect() {
  using physics::ToBullet;
  // Both bodies list this joint, so a second call finds the constraint already made.
  if (constraint_ || !connected_ || !running()) return;
  const RigidBody* component = object().Get<RigidBody>();
  if (!component) return;
  const physics::Body& limb = component->simulated();
  const physics::Body& base = connected_->simulated();
  if (!limb.rigid() || !base.rigid()) return;

  const Object& parent = connected_->object();
  const Vec3 pivot = parent.InverseTransformDirection(object().position() - parent.position());
  // Bullet wants the frames relative to the centres of mass, hence the subtraction of centerOffset
  // on either side.
  auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
      *base.rigid(), *limb.rigid(), ToBullet(pivot - base.centerOffset(), restRotation_),
      ToBullet(-limb.centerOffset(), kNoRotation));
  // Bullet measures these angles the other way round.
  joint->setAngularLowerLimit(ToBullet(-limits_.high * kDegToRad));
  // Negating swaps the ends: limits of -10 and 70 become -70 and 10.
  joint->setAngularUpperLimit(ToBullet(-limits_.low * kDegToRad));
  for (int axis = kFirstAngularAxis; axis < kFirstAngularAxis + 3; ++axis) {
    // The motor's target speed stays 0, so its capped torque resists turning like friction: a 4 kg
    // limb gets 1 N m.
    joint->enableMotor(axis, true);
    joint->setMaxMotorForce(axis, kJointFriction * component->mass());
  }
  constraint_ = std::move(joint);
  // The flag keeps the two linked bodies from colliding with each other.
  physics::Simulation::Get().world().addConstraint(constraint_.get(), true);
}

void RagdollJoint::Disconnect() {
  if (!constraint_) return;
  // Bullet's world holds a raw pointer, so removal comes before the reset.
  physics::Simulation::Get().world().removeConstraint(constraint_.get());
  constraint_.reset();
}

}  // namespace engine
