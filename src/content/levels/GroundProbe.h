#pragma once

#include "foundation/Common.h"

namespace game {

/// Finds the floors of a place while its scene is still being built, when physics cannot be asked.
class GroundProbe {
 public:
  /// From the mesh colliders on the world layer, at and below `scenery`.
  explicit GroundProbe(Object& scenery);

  /// The heights over a point at which a person has room to stand, from the lowest up.
  std::vector<float> Floors(float x, float z) const;

 private:
  std::vector<Vec3> corners_;  ///< Three for each triangle.
};

}  // namespace game
