#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"
#include "foundation/Common.h"

namespace game {

/// The ground from above, with z at the top: white where one can walk, outlined, with contours.
struct GroundChart {
  Texture picture;
  Rect area;  ///< The world's x and z that it covers.

  /// From the corners of the walkable triangles.
  static GroundChart Of(const std::vector<Vec3>& triangles);
};

}  // namespace game
