#pragma once

#include "engine/physics/WheelCollider.h"
#include "foundation/Common.h"

namespace game {

/// The visible wheel, which follows the simulated one.
class CarWheel final : public Component {
 public:
  Handle<WheelCollider> targetWheel;

 private:
  void Update() override {
    object().SetPosition(targetWheel->wheelPosition()).SetRotation(targetWheel->wheelRotation());
  }
};

}  // namespace game
