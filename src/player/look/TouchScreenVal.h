#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "foundation/Common.h"

namespace game {

/// Turns the positions of up to five fingers into smoothed drags.
class TouchScreenVal {
 public:
  enum class Stroke { Begins, Moves };

  /// In screen pixels; its edges count as inside.
  Rect AreaTouch;

  /// The drag in pixels, with y growing downwards. With `fixdrag` the point that it is measured
  /// from catches up by half each time.
  Vec2 OnDragDirectionFingerIndex(bool fixdrag, int id, Stroke stroke, Vec2 touchpos);

 private:
  std::array<Vec2, 5> trailing_;
};

}  // namespace game
