#pragma once

#include "engine/input/Input.h"
#include "foundation/Common.h"

namespace game {

/// Shows the pointer's cursor, and frees it, when its scene starts.
class JoyStickCheck final : public Component {
 public:
  Vec3 movementInput = kZero;  ///< Nothing drives it.

 private:
  void Start() override { input::CapturePointer(false); }
};

}  // namespace game
