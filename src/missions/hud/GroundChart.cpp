/*
 * Turns a list of triangle corners into a square picture of the ground. Of lays a square over all
 * corners, Paint fills a grid with the lowest floor height at each pixel, and Opacity turns the
 * grid into alpha. Opacity looks at neighbouring pixels, so it must wait until all triangles are
 * painted.
 */
#include "missions/hud/GroundChart.h"

namespace game {
namespace {

constexpr int kSide = 768;
constexpr float kBorder = 4.0f;         ///< Metres.
constexpr float kContourHeight = 2.0f;  ///< Metres between the bands of a slope.

float Turn(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

/// The corners hold a pixel position in x and z, and a height in y. The lowest floor wins.
void Paint(std::vector<float>& heights, Vec3 a, Vec3 b, Vec3 c) {
  const Vec2 p{a.x, a.z}, q{b.x, b.z}, r{c.x, c.z};
  const float area = Turn(p, q, r);
  if (area == 0.0f) return;
  const auto pixel = [](float value) { return std::clamp(FloorToInt(value), 0, kSide - 1); };
  for (int y = pixel(std::min({p.y, q.y, r.y})); y <= pixel(std::max({p.y, q.y, r.y})); ++y) {
    for (int x = pixel(std::min({p.x, q.x, r.x})); x <= pixel(std::max({p.x, q.x, r.x})); ++x) {
      const Vec2 at{x + 0.5f, y + 0.5f};
      // The weight of each corner at the pixel's centre. Dividing by the signed area makes the
      // weights positive inside for either winding, and the small tolerance below keeps shared
      // edges from leaving gaps.
      const Vec3 share = Vec3{Turn(q, r, at), Turn(r, p, at), Turn(p, q, at)} / area;
      if (std::min({share.x, share.y, share.z}) < -1e-4f) continue;
      float& height = heights[y * kSide + x];
      height = std::min(height, Dot(share, {a.y, b.y, c.y}));
    }
  }
}

float Opacity(const std::vector<float>& heights, int index) {
  const float height = heights[index];
  if (height == kInfinity) return 0.0f;
  for (const int step : {-1, 1, -kSide, kSide}) {
    if (heights[index + step] == kInfinity) return 0.9f;
  }
  // Heights from -1 up to 1 metre share one band, those from 1 up to 3 the next.
  return FloorToInt(height / kContourHeight + 0.5f) % 2 == 0 ? 0.36f : 0.44f;
}

}  // namespace

GroundChart GroundChart::Of(const std::vector<Vec3>& triangles) {
  Bounds bounds;
  for (const Vec3& corner : triangles) bounds.Include(corner);
  if (bounds.empty()) return {};
  // Ground of 60 by 92 metres gives a square of 100.
  const float span = std::max(bounds.size().x, bounds.size().z) + 2.0f * kBorder;
  const Rect area{Vec2{bounds.center().x, bounds.center().z} - span * 0.5f, {span, span}};

  // Row 0 is the greatest z, hence the subtraction from the far edge.
  const auto onChart = [&](Vec3 point) {
    return Vec3{(point.x - area.min.x) / span * kSide, point.y,
                (area.max().y - point.z) / span * kSide};
  };
  std::vector<float> heights(std::size_t{kSide} * kSide, kInfinity);
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    Paint(heights, onChart(triangles[i]), onChart(triangles[i + 1]), onChart(triangles[i + 2]));
  }

  std::vector<std::uint8_t> pixels(heights.size() * 4, 255);
  for (int i = 0; i < kSide * kSide; ++i) {
    // Opacity reads the rows above and below, which the first and the last row lack.
    const bool inner = i >= kSide && i < kSide * (kSide - 1);
    pixels[i * 4 + 3] = static_cast<std::uint8_t>(inner ? Opacity(heights, i) * 255.0f : 0.0f);
  }
  return {Texture::FromPixels(kSide, kSide, pixels), area};
}

}  // namespace game
