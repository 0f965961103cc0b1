#pragma once

#include "foundation/Common.h"

namespace game {

/// Makes a vehicle that is only carried along look driven: its wheels roll, and it leans with the
/// ground. It sits on the vehicle's visible child.
class RollingLook final : public Component {
 public:
  std::vector<Handle<Object>> wheels;
  float wheelRadius = 0.42f;

 private:
  void Start() override;
  void LateUpdate() override;
  Quat Lean() const;

  Vec3 lastPosition_ = kZero;
};

}  // namespace game
