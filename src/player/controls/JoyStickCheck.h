#pragma once

#include "engine/input/Input.h"
#include "foundation/Common.h"

namespace game {

/// Frees the pointer when its scene starts.
class JoyStickCheck final : public Component {
 private:
  void Start() override { input::CapturePointer(false); }
};

}  // namespace game
