/*
 * Plain value shapes for ray, rectangle and box arithmetic.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;

  // Distance counts in lengths of direction, so it is metres only for a unit direction.
  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A flat rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min;
  Vec2 size;

  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  // The top and right edges are outside, so adjoining rectangles share no point.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
  }
};

/// An axis-aligned box. It starts empty.
struct Bounds {
  // Inverted infinities make the first Include set both corners to its point.
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool empty() const { return min.x > max.x; }
  // NaN while empty, from adding infinity to its negative.
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  bool Contains(Vec3 p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
           p.z <= max.z;
  }
  void Include(Vec3 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
};

}  // namespace engine
