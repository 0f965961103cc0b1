#pragma once

#include "bake/kit/Common.h"

namespace bake::figure {

/// Calls `visit(x, y, weights)` for each pixel whose centre is in the triangle, or within `margin`
/// pixels of it. The weights are those of the three corners; outside, one is negative.
template <class Visit>
void Rasterize(Vec2 a, Vec2 b, Vec2 c, int width, int height, float margin, Visit visit) {
  const auto area = [](Vec2 p, Vec2 q, Vec2 r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  const float whole = area(a, b, c);
  if (std::abs(whole) < 1e-6f) return;
  const Vec3 slack =
      Vec3(Distance(b, c), Distance(c, a), Distance(a, b)) * (-margin / std::abs(whole));
  const int left = std::max(FloorToInt(std::min({a.x, b.x, c.x}) - margin), 0);
  const int right = std::min(CeilToInt(std::max({a.x, b.x, c.x}) + margin), width);
  const int top = std::max(FloorToInt(std::min({a.y, b.y, c.y}) - margin), 0);
  const int bottom = std::min(CeilToInt(std::max({a.y, b.y, c.y}) + margin), height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Vec2 p(x + 0.5f, y + 0.5f);
      const Vec3 weights = Vec3(area(p, b, c), area(p, c, a), area(p, a, b)) / whole;
      if (weights.x >= slack.x && weights.y >= slack.y && weights.z >= slack.z)
        visit(x, y, weights);
    }
  }
}

template <class T>
T Weighted(Vec3 weights, const T& a, const T& b, const T& c) {
  return a * weights.x + b * weights.y + c * weights.z;
}

}  // namespace bake::figure
