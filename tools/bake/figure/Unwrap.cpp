/*
 * Turns a figure's solids into triangles whose texture coordinates share one texture of the given
 * size. `Triangulate` cuts the polygons up and collects them into charts, `Pack` places the charts
 * at a trial scale, and `Unwrap` lowers that scale until they fit and then rewrites the
 * coordinates. Solids on distant nodes get no room of their own: they take a texel from the
 * finished triangles, so they come last. The triangles point back at their solids, so the figure
 * must outlive the result.
 */
#include <algorithm>
#include <numeric>
#include <utility>

#include "bake/figure/Figure.h"

namespace bake::figure {
namespace {

constexpr int kGutter = 2;  ///< Texels around each chart.

/// Neighbouring polygons that face the same way, flattened along that axis.
struct Chart {
  std::vector<size_t> triangles;
  Vec2 min{kInfinity};
  Vec2 max{-kInfinity};
  Vec2 origin;  ///< On the texture, in texels.

  Vec2 size() const { return max - min; }
};

/// Its length is twice the polygon's area.
Vec3 AreaNormal(const Solid& solid, const std::vector<int>& points) {
  // A fan from point 0; where the outline turns inward, the cross products change sign and cancel
  // the excess. A unit square gives 1 + 1 = 2.
  Vec3 normal;
  const auto at = [&](size_t i) { return solid.points[points[i]].position; };
  for (size_t i = 2; i < points.size(); ++i) normal += Cross(at(i - 1) - at(0), at(i) - at(0));
  return normal;
}

/// 0 to 5, for -x, +x, -y and so on.
int Facing(Vec3 normal) {
  // The uneven weights settle near-ties: a normal of (0.7, 0, 0.7) compares 0.735 with 0.7 and
  // goes to x, in spite of rounding.
  const Vec3 size{std::abs(normal.x) * 1.05f, std::abs(normal.y) * 1.02f, std::abs(normal.z)};
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  return axis * 2 + (normal[axis] > 0.0f);
}

Vec2 Flatten(Vec3 p, int facing) {
  return facing < 2 ? Vec2(p.z, p.y) : (facing < 4 ? Vec2(p.z, p.x) : Vec2(p.x, p.y));
}

// `points` is a copy because each clipped corner is erased from it; n points give n - 2 triangles.
// Since `i` moves on after a clip, a regular hexagon gives 0-1-2, 2-3-4, 4-5-0 and then 0-2-4
// rather than a thin fan.
std::vector<std::array<int, 3>> ClipEars(const Solid& solid, std::vector<int> points, Vec3 normal) {
  const auto turn = [&](int a, int b, int c) { return Dot(AreaNormal(solid, {a, b, c}), normal); };
  std::vector<std::array<int, 3>> triangles;
  size_t misses = 0;
  for (size_t i = 0; points.size() > 2; ++i) {
    const size_t count = points.size();
    const int a = points[i % count], b = points[(i + 1) % count], c = points[(i + 2) % count];
    const auto inside = [&](int p) {
      return p != a && p != b && p != c && turn(a, b, p) >= 0.0f && turn(b, c, p) >= 0.0f &&
             turn(c, a, p) >= 0.0f;
    };
    const bool ear = turn(a, b, c) > 0.0f && std::ranges::none_of(points, inside);
    // After a whole round without an ear, the next corner is cut regardless, so that a degenerate
    // outline cannot loop forever.
    if (!ear && ++misses <= count) continue;
    triangles.push_back({a, b, c});
    points.erase(points.begin() + (i + 1) % count);
    misses = 0;
  }
  return triangles;
}

/// Weighting by area keeps large faces flat and rounds the bevels between them.
Vec3 CornerNormal(const Solid& solid, const std::vector<Vec3>& normals, size_t polygon, int point) {
  Vec3 sum;
  for (size_t other = 0; other < normals.size(); ++other) {
    if (std::ranges::count(solid.polygons[other].points, point) > 0 &&
        Angle(normals[other], normals[polygon]) < solid.creaseAngle) {
      sum += normals[other];
    }
  }
  return Normalized(sum * 1000.0f);
}

/// For each polygon, the lowest polygon of its chart.
std::vector<size_t> GroupPolygons(const Solid& solid, const std::vector<Vec3>& normals) {
  std::vector<size_t> group(normals.size());
  std::iota(group.begin(), group.end(), 0);
  for (size_t a = 0; a < group.size(); ++a) {
    for (size_t b = 0; b < a; ++b) {
      if (Facing(normals[a]) != Facing(normals[b])) continue;
      const auto shared = std::ranges::count_if(solid.polygons[a].points, [&](int point) {
        return std::ranges::count(solid.polygons[b].points, point) > 0;
      });
      // Merging relabels the whole higher group: if 2 has an edge in common with both 0 and 1,
      // first 2 joins 0, then 1 does too.
      const size_t low = std::min(group[a], group[b]), high = std::max(group[a], group[b]);
      if (shared >= 2) std::ranges::replace(group, high, low);
    }
  }
  return group;
}

void Triangulate(const Solid& solid, std::vector<Triangle>& triangles, std::vector<Chart>& charts) {
  std::vector<Vec3> normals;
  for (const Solid::Polygon& p : solid.polygons) normals.push_back(AreaNormal(solid, p.points));
  const std::vector<size_t> group = GroupPolygons(solid, normals);
  std::vector<Chart> own(group.size());
  for (size_t p = 0; p < group.size(); ++p) {
    Chart& chart = own[group[p]];
    for (const auto& points : ClipEars(solid, solid.polygons[p].points, normals[p])) {
      chart.triangles.push_back(triangles.size());
      Triangle& triangle = triangles.emplace_back(Triangle{{}, &solid, solid.polygons[p].bevel});
      for (int i = 0; i < 3; ++i) {
        const Solid::Point& point = solid.points[points[i]];
        // The facing is the same throughout a chart, so a shared edge lands on the same
        // coordinates from both sides.
        const Vec2 uv = Flatten(point.position, Facing(normals[p])) * solid.density;
        triangle.corners[i] = {point, CornerNormal(solid, normals, p, points[i]), uv};
        chart.min = {std::min(chart.min.x, uv.x), std::min(chart.min.y, uv.y)};
        chart.max = {std::max(chart.max.x, uv.x), std::max(chart.max.y, uv.y)};
      }
    }
  }
  // Only the slot of each group's lowest polygon was filled; the others still have infinite
  // bounds.
  std::ranges::copy_if(own, std::back_inserter(charts),
                       [](const Chart& chart) { return !chart.triangles.empty(); });
}

/// Fills shelves, tallest charts first. False when they do not fit.
bool Pack(std::vector<Chart>& charts, float scale, int width, int height) {
  int x = 0, y = 0, shelf = 0;
  for (Chart& chart : charts) {
    const int w = CeilToInt(chart.size().x * scale) + 2 * kGutter;
    const int h = CeilToInt(chart.size().y * scale) + 2 * kGutter;
    if (x + w > width) {
      x = 0;
      y += std::exchange(shelf, 0);
    }
    if (w > width || y + h > height) return false;
    chart.origin = Vec2(x + kGutter, y + kGutter);
    x += w;
    shelf = std::max(shelf, h);
  }
  return true;
}

Corner Middle(const Triangle& triangle) {
  const auto& [a, b, c] = triangle.corners;
  return {{(a.point.position + b.point.position + c.point.position) / 3.0f},
          (a.normal + b.normal + c.normal) / 3.0f,
          (a.uv + b.uv + c.uv) / 3.0f};
}

/// One texel for the whole triangle, which also keeps other charts from bleeding in far away.
void BorrowTexel(Triangle& triangle, const std::vector<Triangle>& donors) {
  const Corner middle = Middle(triangle);
  float best = kInfinity;
  for (const Triangle& donor : donors) {
    const Corner other = Middle(donor);
    // Lower is better and may be negative: the same colour and direction at distance 3 costs 3 -
    // 10 = -7, while the opposite direction at distance 1 costs 11.
    const float cost = Distance(middle.point.position, other.point.position) -
                       10.0f * Dot(middle.normal, other.normal) +
                       (donor.solid->finish.color == triangle.solid->finish.color ? 0.0f : 100.0f);
    if (cost >= best) continue;
    best = cost;
    for (Corner& corner : triangle.corners) corner.uv = other.uv;
  }
}

}  // namespace

std::vector<Triangle> Unwrap(const Figure& figure, int width, int height) {
  std::vector<Triangle> triangles, distant;
  std::vector<Chart> charts, unused;
  for (const Solid& solid : figure.solids) {
    const bool borrows = figure.nodes[solid.node].distant;
    Triangulate(solid, borrows ? distant : triangles, borrows ? unused : charts);
  }
  std::ranges::stable_sort(charts, std::greater{}, [](const Chart& c) { return c.size().y; });
  // Gutters do not shrink with the scale, so a great many charts may never fit; the lower limit
  // ends the search.
  float scale = 40.0f;
  while (!Pack(charts, scale, width, height) && scale > 0.01f) scale *= 0.98f;
  for (const Chart& chart : charts) {
    for (size_t index : chart.triangles) {
      for (Corner& corner : triangles[index].corners) {
        // At scale 40, a corner 0.5 right of the chart's minimum, with the origin at 2, lands on
        // texel 22, or 0.086 of a width of 256.
        corner.uv = (chart.origin + (corner.uv - chart.min) * scale) / Vec2(width, height);
      }
    }
  }
  // Needs the donors' final coordinates, so it follows the loop above. Appending afterwards keeps
  // distant triangles from being donors.
  for (Triangle& triangle : distant) BorrowTexel(triangle, triangles);
  triangles.insert(triangles.end(), distant.begin(), distant.end());
  return triangles;
}

}  // namespace bake::figure
