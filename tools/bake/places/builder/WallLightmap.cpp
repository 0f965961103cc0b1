/*
 * Splits the triangle lists of meshes into flat faces and lights each in one of two ways. Large
 * faces become charts, packed into one image and lit texel by texel; small ones are lit at their
 * vertices and look up a plain patch in the image's corner. Packing comes first, because it fixes
 * the image's height and the charts' places. Charts and small faces refer to the vertices inside
 * the parts, so those vectors must not be resized until the work is done.
 */
#include "bake/places/builder/WallLightmap.h"

#include <span>

namespace bake {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kNeutralPatch = 4;
constexpr int kLongestSide = 256;
constexpr float kLeastArea = 0.9f;
// Must stay above twice kInset, which is 0.16, or the spots that Light samples would run
// backwards.
constexpr float kLeastWidth = 0.45f;

/// Neighbouring triangles in one plane, and their patch of the lightmap.
struct Chart {
  explicit Chart(std::span<Vertex> faces) : vertices(faces) {
    const Vec3 a = faces[0].position, b = faces[1].position, c = faces[2].position;
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    // The shortest side of a quad's half is one of the quad's own.
    across = Normalized(std::min({b - a, c - b, a - c},
                                 [](Vec3 p, Vec3 q) { return SqrLength(p) < SqrLength(q); }));
    down = Cross(normal, across);
    Vec2 high(-kInfinity);
    for (const Vertex& vertex : faces) {
      low = glm::min(low, Project(vertex));
      high = glm::max(high, Project(vertex));
    }
    extent = high - low;
    // Makes x the longer side, which IsLarge relies on when it tests y as the width. `low` has to
    // turn with the axes to remain the chart's corner.
    if (extent.y > extent.x) {
      std::swap(across, down);
      low = {low.y, low.x};
      extent = {extent.y, extent.x};
    }
  }

  Vec2 Project(const Vertex& vertex) const {
    return {Dot(vertex.position, across), Dot(vertex.position, down)};
  }
  bool IsLarge() const { return extent.x * extent.y >= kLeastArea && extent.y >= kLeastWidth; }

  /// The point of the chart at, or else near, a spot of its plane.
  Vertex Locate(Vec2 spot) const {
    Vertex found = vertices[0];
    float best = -kInfinity;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
      const Vertex* v = &vertices[i];
      const auto area = [](Vec2 p, Vec2 q) { return p.x * q.y - p.y * q.x; };
      const Vec2 a = Project(v[0]) - spot, b = Project(v[1]) - spot, c = Project(v[2]) - spot;
      Vec3 share = Vec3(area(b, c), area(c, a), area(a, b)) / area(b - a, c - a);
      const float inside = std::min({share.x, share.y, share.z});
      // The triangle whose smallest share is largest holds the spot, or comes nearest to it.
      // Written as a negation, the test also skips a triangle without area, whose shares may be
      // NaN.
      if (!(inside > best)) continue;
      best = inside;
      // Draws a spot off the face back onto the triangle: shares of (1.2, -0.2, 0) become (1, 0,
      // 0).
      share = glm::max(share, 0.0f);
      share /= share.x + share.y + share.z;
      found.position = v[0].position * share.x + v[1].position * share.y + v[2].position * share.z;
      found.normal =
          Normalized(v[0].normal * share.x + v[1].normal * share.y + v[2].normal * share.z);
    }
    return found;
  }

  std::span<Vertex> vertices;
  Vec3 across;
  Vec3 down;
  Vec2 low{kInfinity};
  Vec2 extent;
  glm::ivec2 corner;  ///< In texels, as is the size.
  glm::ivec2 size;
};

/// Where the run of connected triangles in one plane that begins at `start` ends.
std::size_t EndOfFace(const std::vector<Vertex>& v, std::size_t start) {
  const auto normalOf = [&](std::size_t i) {
    return Normalized(Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position));
  };
  const Vec3 normal = normalOf(start);
  std::size_t end = start + 3;
  // Measured against the first triangle and not the one before, so a gentle curve cannot creep on:
  // 0.998 allows about 3.6 degrees. One position shared exactly with the run is enough to join it.
  while (end < v.size() && Dot(normalOf(end), normal) > 0.998f &&
         std::abs(Dot(v[end].position - v[start].position, normal)) < 0.1f &&
         std::find_first_of(&v[start], &v[end], &v[end], &v[end] + 3,
                            [](const Vertex& a, const Vertex& b) {
                              return a.position == b.position;
                            }) != &v[end]) {
    end += 3;
  }
  return end;
}

/// Shelves the charts, and returns the height that they need.
int Pack(std::vector<Chart>& charts, float texelSize) {
  // The 2 extra texels keep `last` above zero in Light, which divides by it. With texels of 0.125
  // m, a face of 3 by 2 m takes 26 by 18; a side of 40 m would take 322 and is held to 256, so its
  // texels are coarser.
  for (Chart& chart : charts)
    chart.size = glm::min(glm::ivec2(chart.extent / texelSize) + 2, kLongestSide);
  std::ranges::stable_sort(charts, std::greater(), [](const Chart& chart) { return chart.size.y; });
  // The first shelf starts beside the neutral patch, and `bottom` starts at the patch's height, so
  // no chart covers it.
  glm::ivec2 next{kNeutralPatch, 0};
  int bottom = kNeutralPatch;
  for (Chart& chart : charts) {
    if (next.x + chart.size.x > kAtlasWidth) next = {0, bottom};
    chart.corner = next;
    next.x += chart.size.x;
    bottom = std::max(bottom, next.y + chart.size.y);
  }
  return bottom;
}

void Light(const Chart& chart, const Lighting& lighting, Image& atlas) {
  constexpr float kInset = 0.08f;
  const glm::ivec2 last = chart.size - 1;
  Image rough(chart.size.x, chart.size.y, [&](Vec2 uv) {
    const Vec2 texel = uv * Vec2(chart.size) - 0.5f;
    const Vertex at =
        chart.Locate(chart.low + kInset + texel / Vec2(last) * (chart.extent - 2.0f * kInset));
    return ToColor(lighting.At(at.position, at.normal, 0.0f, Dot(texel, Vec2(0.25f, 0.618f))));
  });
  for (int y = 0; y <= last.y; ++y) {
    for (int x = 0; x <= last.x; ++x) {
      // The middle weighs 4 and its eight neighbours 1 each, 12 in all. Clamping repeats the
      // border texels, which keeps that total and stays within the chart.
      Vec3 sum = ToVector(rough.At(x, y)) * 3.0f;
      for (int i = 0; i < 9; ++i) {
        sum += ToVector(
            rough.At(std::clamp(x + i % 3 - 1, 0, last.x), std::clamp(y + i / 3 - 1, 0, last.y)));
      }
      atlas.At(chart.corner.x + x, chart.corner.y + y) = ToColor(sum / 12.0f * Lighting::kNeutral);
    }
  }
  for (Vertex& vertex : chart.vertices) {
    // The outermost vertices land on the centres of the outermost texels, so bilinear filtering
    // does not reach into a neighbouring chart.
    const Vec2 texel = (chart.Project(vertex) - chart.low) / chart.extent * Vec2(last);
    vertex.lightUv = (Vec2(chart.corner) + 0.5f + texel) / Vec2(atlas.width(), atlas.height());
    vertex.color = vertex.color.Scaled(Lighting::kNeutral);
  }
}

}  // namespace

// A part may be listed only once, since threads write to its vertices without locks.
Image LightWalls(const std::vector<Piece::Part*>& parts, const Lighting& lighting,
                 float texelSize) {
  std::vector<Chart> charts;
  std::vector<std::pair<std::span<Vertex>, const Finish*>> smallFaces;
  for (Piece::Part* part : parts) {
    std::vector<Vertex>& vertices = part->mesh.vertices;
    for (std::size_t start = 0, end = 0; start < vertices.size(); start = end) {
      end = EndOfFace(vertices, start);
      const Chart chart({&vertices[start], end - start});
      if (chart.IsLarge()) {
        charts.push_back(chart);
      } else {
        smallFaces.emplace_back(chart.vertices, &part->finish);
      }
    }
  }
  Image atlas(kAtlasWidth, Pack(charts, texelSize), ToColor(Vec3(Lighting::kNeutral)));
  ParallelFor(static_cast<int>(charts.size()), [&](int i) { Light(charts[i], lighting, atlas); });
  ParallelFor(static_cast<int>(smallFaces.size()), [&](int i) {
    const auto& [vertices, finish] = smallFaces[i];
    Mesh face{{vertices.begin(), vertices.end()}};
    lighting.Shade(face, *finish);
    for (Vertex& vertex : face.vertices)
      vertex.lightUv = Vec2(kNeutralPatch * 0.5f) / Vec2(atlas.width(), atlas.height());
    // Relies on Shade keeping the number of vertices.
    std::ranges::copy(face.vertices, vertices.begin());
  });
  return atlas;
}

}  // namespace bake
