#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

namespace physics {
class Vehicle;
}

/// A sprung wheel of the RigidBody above it. Its object marks the hub of the vehicle at rest, and
/// faces the way that the vehicle does. Every field holds until it is rewritten.
class WheelCollider final : public Component {
 public:
  float radius = 0.4f;
  float suspensionTravel = 0.25f;  ///< Metres, each way.
  float grip = 2.0f;               ///< The tyre's coefficient of friction.
  float motorTorque = 0.0f;        ///< Newton metres; negative reverses.
  float brakeTorque = 0.0f;        ///< Outweighs an equal motor torque.
  float steerAngle = 0.0f;         ///< Degrees; positive turns right.

  /// Revolutions a minute; negative in reverse.
  float rpm() const { return rpm_; }
  bool grounded() const { return grounded_; }
  /// The pose for the visible wheel, whose axle is its x axis.
  Vec3 wheelPosition() const;
  Quat wheelRotation() const;

 private:
  friend class physics::Vehicle;

  void OnEnable() override;
  void OnDisable() override;

  float rpm_ = 0.0f;
  float roll_ = 0.0f;  ///< Degrees.
  float lift_ = 0.0f;  ///< Above the hub at rest.
  bool grounded_ = false;
};

}  // namespace engine
