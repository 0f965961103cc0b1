/*
 * Builds and edits meshes held as a plain list of vertices, three to a triangle and none shared,
 * which is why loops step by threes or take `i - i % 3` for a triangle's first corner. The editing
 * methods change the mesh in place and return it for chaining. Their order matters: `Warp` and
 * `Roughen` reset the normals to flat ones, so `Smooth` belongs after them, while `Add` keeps the
 * colours, coordinates and joints that each part already has.
 */
#include "bake/kit/Mesh.h"

#include <glm/matrix.hpp>
#include <map>

#include "bake/kit/Noise.h"

namespace bake {
namespace {

/// Twice the triangle's area, along its normal.
Vec3 AreaVector(const Vertex* corners) {
  return Cross(corners[1].position - corners[0].position,
               corners[2].position - corners[0].position);
}

/// Exact even for the tiny vectors that small faces give.
Vec3 Unit(Vec3 v) { return SqrLength(v) > 0.0f ? v / Length(v) : kUp; }

void ReverseWinding(std::vector<Vertex>& vertices) {
  for (std::size_t i = 0; i < vertices.size(); i += 3) std::swap(vertices[i + 1], vertices[i + 2]);
}

Vertex Midpoint(const Vertex& a, const Vertex& b) {
  Vertex middle = a;
  middle.position = (a.position + b.position) * 0.5f;
  middle.normal = Unit(a.normal + b.normal);
  middle.uv = (a.uv + b.uv) * 0.5f;
  middle.lightUv = (a.lightUv + b.lightUv) * 0.5f;
  middle.color = Lerp(a.color, b.color, 0.5f);
  // A weight belongs to the joint in its slot, so weights are averaged only when both ends name
  // the same joints; otherwise those of `a` stay.
  if (a.joints == b.joints) middle.weights = (a.weights + b.weights) * 0.5f;
  return middle;
}

// Rotates the corners until the longest edge comes first, then halves it. An edge is cut only
// while it exceeds `maxEdge`, and always in the middle, so triangles that share one cut it alike
// and no gap opens. With a limit of 1, an edge of 3 becomes two of 1.5, then four of 0.75.
// `maxEdge` must be positive.
void Split(const Vertex& a, const Vertex& b, const Vertex& c, float maxEdge,
           std::vector<Vertex>& out) {
  const float ab = Distance(a.position, b.position);
  const float bc = Distance(b.position, c.position);
  const float ca = Distance(c.position, a.position);
  if (std::max({ab, bc, ca}) <= maxEdge) {
    out.insert(out.end(), {a, b, c});
  } else if (ab < bc || ab < ca) {
    Split(b, c, a, maxEdge, out);
  } else {
    const Vertex middle = Midpoint(a, b);
    Split(a, middle, c, maxEdge, out);
    Split(middle, b, c, maxEdge, out);
  }
}

}  // namespace

Bounds Mesh::bounds() const {
  Bounds box;
  for (const Vertex& vertex : vertices) box.Include(vertex.position);
  return box;
}

Mesh& Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 area = Cross(b - a, c - a);
  // Drops triangles with practically no area, which have no usable normal; callers must not count
  // on three new vertices.
  if (SqrLength(area) < 1e-18f) return *this;
  for (const Vec3& corner : {a, b, c}) vertices.push_back({corner, Unit(area)});
  return *this;
}

Mesh& Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const auto half = [&](Vec3 second, Vec2 secondUv, Vec3 third, Vec2 thirdUv) {
    const std::size_t first = vertices.size();
    if (AddTriangle(a, second, third).vertices.size() == first) return;
    vertices[first + 1].uv = secondUv;
    vertices[first + 2].uv = thirdUv;
  };
  half(b, {1, 0}, c, {1, 1});
  half(c, {1, 1}, d, {0, 1});
  return *this;
}

// `other` must not be this mesh, since a vector cannot insert its own range; that is why `MirrorX`
// and `TwoSided` pass a copy.
Mesh& Mesh::Add(const Mesh& other) {
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  return *this;
}

Mesh& Mesh::Transform(const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  // Under uneven scaling, only the inverse transpose keeps normals perpendicular to their faces.
  // It needs a matrix that can be inverted, so no scale factor may be zero.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  for (Vertex& vertex : vertices) {
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1.0f));
    vertex.normal = Unit(forNormals * vertex.normal);
  }
  // A mirroring matrix turns triangles inside out; reversing them makes the winding agree with the
  // normals again.
  if (glm::determinant(linear) < 0.0f) ReverseWinding(vertices);
  return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
  for (Vertex& vertex : vertices) vertex.position += offset;
  return *this;
}

Mesh& Mesh::Turn(Quat rotation) { return Transform(Compose(kZero, rotation, kOne)); }
Mesh& Mesh::Scale(Vec3 factors) { return Transform(Compose(kZero, kNoRotation, factors)); }
Mesh& Mesh::MirrorX() { return Add(Mesh(*this).Scale({-1.0f, 1.0f, 1.0f})); }

Mesh& Mesh::Repeat(int count, Vec3 step) {
  Mesh copy = *this;
  for (int i = 1; i < count; ++i) Add(copy.Move(step));
  return *this;
}

Mesh& Mesh::Radial(int count, Vec3 axis) {
  const Mesh first = *this;
  // Each copy turns afresh from the first, so rounding does not build up; a count of 4 adds copies
  // at 90, 180 and 270 degrees.
  for (int i = 1; i < count; ++i) Add(Mesh(first).Turn(AngleAxis(360.0f * i / count, axis)));
  return *this;
}

// `move` sees each corner by itself, so it must give equal points equal results, or neighbouring
// triangles come apart.
Mesh& Mesh::Warp(const std::function<Vec3(Vec3)>& move) {
  for (Vertex& vertex : vertices) vertex.position = move(vertex.position);
  return Facet();
}

Mesh& Mesh::Roughen(float amount, float size, int seed) {
  return Warp([&](Vec3 p) {
    const Vec3 at = p / size + 0.31f;
    return p + Vec3(Noise(at, seed), Noise(at, seed + 17), Noise(at, seed + 43)) * amount;
  });
}

Mesh& Mesh::Subdivide(float maxEdge) {
  std::vector<Vertex> fine;
  for (std::size_t i = 0; i < vertices.size(); i += 3) {
    Split(vertices[i], vertices[i + 1], vertices[i + 2], maxEdge, fine);
  }
  vertices = std::move(fine);
  return *this;
}

Mesh& Mesh::Remove(const std::function<bool(Vec3, Vec3)>& unwanted) {
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < vertices.size(); i += 3) {
    const Vertex* face = &vertices[i];
    const Vec3 centre = (face[0].position + face[1].position + face[2].position) / 3.0f;
    if (!unwanted(centre, Unit(AreaVector(face)))) kept.insert(kept.end(), face, face + 3);
  }
  vertices = std::move(kept);
  return *this;
}

Mesh& Mesh::Facet() {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].normal = Unit(AreaVector(&vertices[i - i % 3]));
  }
  return *this;
}

Mesh& Mesh::Smooth(float creaseAngle) {
  // Corners that round to the same cell of 0.2 mm count as one point.
  constexpr float kWeldsPerMetre = 5000.0f;
  Facet();
  std::map<std::array<long, 3>, std::vector<std::size_t>> atPoint;
  std::vector<Vec3> faceNormals;
  std::vector<float> cornerAngles;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec3 p = vertices[i].position;
    const auto edge = [&](int step) {
      return Unit(vertices[i - i % 3 + (i + step) % 3].position - p);
    };
    const Vec3 grid = p * kWeldsPerMetre;
    atPoint[{std::lround(grid.x), std::lround(grid.y), std::lround(grid.z)}].push_back(i);
    faceNormals.push_back(vertices[i].normal);
    // Weighting by angle makes the result independent of how a face is cut: a square's corner
    // counts 90 degrees, whole or as 45 + 45.
    cornerAngles.push_back(Angle(edge(1), edge(2)));
  }
  const float limit = Cos(creaseAngle) - 1e-4f;
  for (const auto& [point, corners] : atPoint) {
    for (const std::size_t i : corners) {
      Vec3 sum = kZero;
      for (const std::size_t j : corners) {
        // Each corner compares from its own face, so the two sides of a sharp edge keep separate
        // normals.
        if (Dot(faceNormals[i], faceNormals[j]) >= limit) sum += faceNormals[j] * cornerAngles[j];
      }
      vertices[i].normal = Unit(sum);
    }
  }
  return *this;
}

Mesh& Mesh::Flip() {
  ReverseWinding(vertices);
  for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
  return *this;
}

Mesh& Mesh::TwoSided() { return Add(Mesh(*this).Flip()); }

Mesh& Mesh::Tint(Color color) {
  // Multiplies, so repeated tints build up, while `Paint` replaces whatever was there.
  for (Vertex& vertex : vertices) vertex.color = vertex.color * color;
  return *this;
}

Mesh& Mesh::Paint(const std::function<Color(const Vertex&)>& color) {
  for (Vertex& vertex : vertices) vertex.color = color(vertex);
  return *this;
}

Mesh& Mesh::Mottle(float amount, int seed) {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const float shade = Hash(static_cast<int>(i / 3), seed) * 2.0f - 1.0f;
    vertices[i].color = vertices[i].color.Scaled(1.0f + shade * amount);
  }
  return *this;
}

Mesh& Mesh::ProjectUv(float tileSize) {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec3 n = glm::abs(AreaVector(&vertices[i - i % 3]));
    const Vec3 p = vertices[i].position / tileSize;
    // The margin settles faces at 45 degrees: one with an area vector of (1, 1, 0) fails this test
    // in spite of rounding, and is mapped from the side.
    if (n.y > n.x * 1.01f && n.y > n.z * 1.01f) {
      vertices[i].uv = {p.x, -p.z};
    } else {
      vertices[i].uv = {n.x > n.z * 1.01f ? p.z : p.x, -p.y};
    }
  }
  return *this;
}

Mesh& Mesh::MapUv(Vec2 scale, Vec2 offset) {
  for (Vertex& vertex : vertices) vertex.uv = vertex.uv * scale + offset;
  return *this;
}

Mesh& Mesh::Bind(int joint) {
  return Bind(joint, 0, [](Vec3) { return 0.0f; });
}

Mesh& Mesh::Bind(int first, int second, const std::function<float(Vec3)>& share) {
  for (Vertex& vertex : vertices) {
    const float part = Clamp01(share(vertex.position));
    // Joint numbers must fit in a byte. A share of 0.25 gives weights of 0.75 and 0.25, which add
    // up to 1.
    vertex.joints = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), 0, 0};
    vertex.weights = {1.0f - part, part, 0.0f, 0.0f};
  }
  return *this;
}

}  // namespace bake
