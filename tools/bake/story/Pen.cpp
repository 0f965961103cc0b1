/*
 * Turns shapes given in a motif's units into smooth-edged pixels. Apart from Glow, each shape
 * builds an outline and ends up in Polygon, which maps the corners through ToPixels, has Scan
 * measure how much of each pixel is covered, and blends the colour by that share. Glow works out
 * its alpha from distance instead. Everything goes straight onto the pen's image, so later shapes
 * lie on top of earlier ones.
 */
#include "bake/story/Pen.h"

namespace bake::story {
namespace {

constexpr int kScansPerRow = 4;
constexpr int kCurveSteps = 12;

Vec2 Across(Vec2 direction) { return Normalized(Vec2{-direction.y, direction.x}); }

/// Adds the stretches of one scan line that lie inside the outline to a row's coverage.
void Scan(const std::vector<Vec2>& outline, float y, int left, std::vector<float>& coverage) {
  std::vector<float> crossings;
  Vec2 a = outline.back();
  for (const Vec2& b : outline) {
    // Counting only one end of an edge as below the line makes a corner exactly on it count once,
    // keeps the crossings even in number, and skips level edges, whose height would be a zero
    // divisor.
    if ((a.y < y) != (b.y < y)) crossings.push_back(Lerp(a.x, b.x, (y - a.y) / (b.y - a.y)));
    a = b;
  }
  std::sort(crossings.begin(), crossings.end());
  // Crossings pair up as enter and leave, so where an outline overlaps itself twice over, the
  // overlap is a hole.
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
    const float from = std::max(crossings[i] - left, 0.0f);
    const float to = std::min<float>(crossings[i + 1] - left, coverage.size());
    for (int x = FloorToInt(from); x < to; ++x) {
      // A stretch from 2.25 to 4.5 gives pixels 2, 3 and 4 shares of 0.75, 1 and 0.5, each divided
      // by the scans in a row.
      coverage[x] += (std::min(to, x + 1.0f) - std::max<float>(from, x)) / kScansPerRow;
    }
  }
}

}  // namespace

Vec2 Pen::ToPixels(Vec2 point) const {
  const Vec2 turned = Heading(tilt) * point.x + Heading(tilt + 90.0f) * point.y;
  // Only x takes the sign of the scale, so a mirrored motif stays upright but leans the other way.
  // The minus turns y up into image rows that run down.
  return origin + Vec2{turned.x * scale, -turned.y * std::abs(scale)};
}

void Pen::Polygon(const std::vector<Vec2>& corners) const {
  std::vector<Vec2> outline;
  Bounds bounds;
  for (const Vec2& corner : corners) bounds.Include({outline.emplace_back(ToPixels(corner)), 0.0f});
  const int left = std::max(FloorToInt(bounds.min.x), 0);
  const int width = std::min(CeilToInt(bounds.max.x), image.width()) - left;
  const int bottom = std::min(CeilToInt(bounds.max.y), image.height());
  if (width <= 0) return;

  std::vector<float> coverage;
  for (int y = std::max(FloorToInt(bounds.min.y), 0); y < bottom; ++y) {
    coverage.assign(width, 0.0f);
    for (int i = 0; i < kScansPerRow; ++i)
      Scan(outline, y + (i + 0.5f) / kScansPerRow, left, coverage);
    for (int x = 0; x < width; ++x) {
      // One blend per pixel, after all the scans, keeps a see-through colour even. The clamp takes
      // off rounding above 1.
      if (coverage[x] > 0.0f)
        image.Blend(left + x, y, color.WithAlpha(color.a * Clamp01(coverage[x])));
    }
  }
}

void Pen::Box(float left, float bottom, float right, float top) const {
  Polygon({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

void Pen::Ellipse(Vec2 centre, float halfWidth, float halfHeight) const {
  std::vector<Vec2> outline;
  for (int angle = 0; angle < 360; angle += 8) {
    outline.push_back(centre + Heading(angle) * Vec2{halfWidth, halfHeight});
  }
  Polygon(outline);
}

void Pen::Limb(Vec2 from, Vec2 to, float fromRadius, float toRadius) const {
  const float along = std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
  std::vector<Vec2> outline;
  // Half a circle round each end; the outline's joins between them become the limb's sides.
  for (int turn = -90; turn <= 90; turn += 20)
    outline.push_back(to + Heading(along + turn) * toRadius);
  for (int turn = 90; turn <= 270; turn += 20) {
    outline.push_back(from + Heading(along + turn) * fromRadius);
  }
  Polygon(outline);
}

void Pen::Line(const std::vector<Vec2>& points, float radius) const {
  // The round ends fill the corners between stretches. They also overlap there, which shows if the
  // colour is see-through.
  for (std::size_t i = 1; i < points.size(); ++i) Limb(points[i - 1], points[i], radius, radius);
}

void Pen::Blade(Vec2 root, Vec2 bend, Vec2 tip, float halfWidth) const {
  std::vector<Vec2> outline(std::size_t{2} * (kCurveSteps + 1));
  for (int i = 0; i <= kCurveSteps; ++i) {
    const float t = static_cast<float>(i) / kCurveSteps;
    // Lerping between two lerps follows a quadratic curve, which leans towards `bend` without
    // reaching it.
    const Vec2 a = Lerp(root, bend, t);
    const Vec2 b = Lerp(bend, tip, t);
    // The sine makes the blade 0.42 of its full width at the root, widest about 0.42 of the way
    // along, and a point at the tip.
    const Vec2 side = Across(b - a) * halfWidth * Sin(Lerp(25.0f, 180.0f, t));
    outline[i] = Lerp(a, b, t) + side;
    outline[outline.size() - 1 - i] = Lerp(a, b, t) - side;
  }
  Polygon(outline);
}

void Pen::Lattice(Vec2 from, Vec2 to, float fromHalfWidth, float toHalfWidth, int bays,
                  float radius) const {
  // A point on one rail, `bay` bays along. `bays` must be at least 1, as it divides.
  const auto rail = [&](int bay, float side) {
    const float t = static_cast<float>(bay) / bays;
    return Lerp(from, to, t) + Across(to - from) * side * Lerp(fromHalfWidth, toHalfWidth, t);
  };
  for (const float side : {-1.0f, 1.0f}) {
    Line({rail(0, side), rail(bays, side)}, radius);
    for (int bay = 0; bay < bays; ++bay)
      Line({rail(bay, side), rail(bay + 1, -side)}, radius * 0.55f);
  }
}

void Pen::Glow(Vec2 centre, float radius) const {
  const Vec2 middle = ToPixels(centre);
  const float reach = radius * std::abs(scale);
  const int right = std::min(CeilToInt(middle.x + reach), image.width());
  const int bottom = std::min(CeilToInt(middle.y + reach), image.height());
  for (int y = std::max(FloorToInt(middle.y - reach), 0); y < bottom; ++y) {
    for (int x = std::max(FloorToInt(middle.x - reach), 0); x < right; ++x) {
      // Cubed below, so halfway out the light is down to an eighth.
      const float near = 1.0f - Distance(Vec2(x, y), middle) / reach;
      if (near > 0.0f) image.Blend(x, y, color.WithAlpha(color.a * near * near * near));
    }
  }
}

}  // namespace bake::story
