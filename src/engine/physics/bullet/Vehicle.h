#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <memory>
#include <vector>

#include "engine/physics/WheelCollider.h"

namespace engine::physics {

class Body;

/// Carries a body on the WheelColliders below it.
class Vehicle final : private btVehicleRaycaster {
 public:
  /// Null for a body without wheels.
  static std::unique_ptr<Vehicle> For(Body& body);

  Vehicle(Body& body, std::vector<WheelCollider*> wheels);
  ~Vehicle() override;

  void BeforeStep();
  void AfterStep();

 private:
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;
  void AddWheel(const WheelCollider& wheel);
  void SetParked(bool parked);

  Body& body_;
  std::vector<WheelCollider*> wheels_;
  btRaycastVehicle vehicle_;
  bool parked_ = true;
  int stillSteps_ = 0;
};

}  // namespace engine::physics
