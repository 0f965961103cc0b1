#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "foundation/Common.h"

namespace game {

/// A simpler driver: it circles the nodes below `path`, and swerves around obstacles.
class CarEngine final : public Component {
 public:
  Handle<Object> path;
  Handle<WheelCollider> wheelFL;
  Handle<WheelCollider> wheelFR;
  Handle<WheelCollider> wheelRL;
  Handle<WheelCollider> wheelRR;
  Vec3 centerOfMass = kZero;
  float maxSteerAngle = 45.0f;
  float turnSpeed = 5.0f;
  float maxMotorTorque = 80.0f;
  float maxBrakeTorque = 150.0f;
  float maxSpeed = 100.0f;  ///< Kilometres an hour.
  bool isBraking = false;

  float sensorLength = 3.0f;
  Vec3 frontSensorPosition{0.0f, 0.2f, 0.5f};
  float frontSideSensorPosition = 0.2f;
  float frontSensorAngle = 30.0f;

  float currentSpeed = 0.0f;
  int currentNode = 0;

 private:
  void Start() override;
  void PhysicsUpdate() override;
  /// The share of full lock that avoids what is ahead; none when the way is clear.
  std::optional<float> Avoidance() const;
  float SideSensor(Vec3 origin, float angle) const;
  std::optional<RayHit> Probe(Vec3 origin, float angle) const;
  static bool IsObstacle(const std::optional<RayHit>& hit);
  void Drive();

  std::vector<Handle<Object>> nodes_;
};

}  // namespace game
