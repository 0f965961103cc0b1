#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

namespace physics {
class Body;
}

enum class ForceMode {
  Force,           ///< Newtons, for the next physics step.
  Acceleration,    ///< The same, whatever the mass.
  Impulse,         ///< Newton seconds.
  VelocityChange,  ///< The same, whatever the mass.
};

/// Moves its object by physics. Its shape is every collider on the object and below it, down to the
/// next body. Moving the object, or a parent, directly takes the body along.
class RigidBody final : public Component {
 public:
  explicit RigidBody(float mass = 1.0f);
  ~RigidBody() override;

  bool useGravity = true;
  /// The share of its speed, and of its spin, that the body loses in a second.
  float drag = 0.0f;
  float angularDrag = 0.05f;
  /// Shows the object between the last two physics steps, so that it glides at any frame rate.
  bool interpolate = false;

  float mass() const { return mass_; }
  /// A kinematic body goes only where its object is put, and ignores forces.
  bool isKinematic() const { return kinematic_; }
  RigidBody& SetKinematic(bool kinematic = true);
  /// Physics never turns the body; its object can still be turned. Such a body never sleeps.
  bool freezeRotation() const { return freezeRotation_; }
  RigidBody& SetFreezeRotation(bool freeze = true);
  /// Physics never moves the body; it still follows its parent.
  bool freezePosition() const { return freezePosition_; }
  RigidBody& SetFreezePosition(bool freeze = true);
  /// In the object's space. Unless set, it is the middle of the colliders.
  RigidBody& SetCenterOfMass(Vec3 local);
  Vec3 worldCenterOfMass() const;

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians a second, about the world's axes.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  bool sleeping() const;

  /// Forces add up, and change the velocity at the next physics step.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Away from a point `upwards` metres below `origin`, fading to nothing at `radius` (0: never).
  void AddExplosionForce(float force, Vec3 origin, float radius, float upwards = 0.0f,
                         ForceMode mode = ForceMode::Force);

  /// Walks an upright body at once, as Object::Move would, but its capsule slides along walls,
  /// climbs low steps and keeps to the ground going down. It neither shakes nor tunnels.
  void Walk(Vec3 offset);

  physics::Body& simulated() const { return *body_; }

 private:
  friend class physics::Body;

  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<physics::Body> body_;
  float mass_;
  std::optional<Vec3> centerOfMass_;
  bool kinematic_ = false;
  bool freezeRotation_ = false;
  bool freezePosition_ = false;
};

}  // namespace engine
