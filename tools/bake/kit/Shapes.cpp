/*
 * Builds meshes from sizes, outlines and paths, each returned by value, with no state shared
 * between calls. Most round shapes become a stack of rings that `Skin` joins with quads.
 * `Cylinder`, `Cone` and `Rod` get there through `Tube` and `Loft`, which caps the ends and turns
 * the result outward, and `Sphere` through `Lathe`. `Extrude` stacks four rings of its outline and
 * closes them with `Triangulate`, while `Box` and `Rock` work without rings.
 */
#include "bake/kit/Shapes.h"

#include <numeric>

namespace bake {
namespace {

using Rings = std::vector<std::vector<Vec3>>;

// Twice the signed area of the triangle, positive when the corners turn from +x towards +y. For
// (0, 0), (1, 0), (0, 1) it is 1.
float Turning(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Ear clipping, for an outline with a positive area.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  for (std::size_t i = 0, misses = 0; left.size() >= 3;) {
    const std::size_t n = left.size();
    const std::array ear{left[(i + n - 1) % n], left[i % n], left[(i + 1) % n]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const bool clear = Turning(a, b, c) > 0.0f && std::ranges::none_of(left, [&](int other) {
                         const Vec2 p = outline[other];
                         // Compared by position and not by index, so a repeated point does not
                         // block an ear that touches it.
                         return p != a && p != b && p != c && Turning(a, b, p) >= 0.0f &&
                                Turning(b, c, p) >= 0.0f && Turning(c, a, p) >= 0.0f;
                       });
    // After more than a full round without a clear ear, as a crossing or flat outline can cause,
    // one is cut anyway. Without this the loop would not end.
    if (clear || misses > n) {
      triangles.push_back(ear);
      left.erase(left.begin() + i % n);
      misses = 0;
    } else {
      i = (i + 1) % n;
      ++misses;
    }
  }
  return triangles;
}

// Moves each corner along its mitre so that both edges shift to their left, which is inward for a
// positive area. Where the edges run (1, 0) and then (0, 1), the corner moves by (-1, 1) times
// `distance`. The 0.3 floor keeps a sharp corner from moving more than about 2.6 times `distance`.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  std::vector<Vec2> inner;
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 in = Normalized(outline[i] - outline[(i + n - 1) % n]);
    const Vec2 out = Normalized(outline[(i + 1) % n] - outline[i]);
    const Vec2 mitre = Vec2(-in.y - out.y, in.x + out.x) / std::max(1.0f + Dot(in, out), 0.3f);
    inner.push_back(outline[i] + mitre * distance);
  }
  return inner;
}

/// The walls between rings, facing outward when they run as `Ring` does and climb its axis.
Mesh Skin(const Rings& rings) {
  Mesh mesh;
  const std::size_t n = rings[0].size();
  const Vec2 cell{1.0f / n, 1.0f / (rings.size() - 1)};
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      mesh.Add(Mesh()
                   .AddQuad(rings[r + 1][i], rings[r + 1][j], rings[r][j], rings[r][i])
                   .MapUv(cell, {i * cell.x, 1.0f - (r + 1) * cell.y}));
    }
  }
  return mesh;
}

Vec3 Middle(const std::vector<Vec3>& ring) {
  return std::accumulate(ring.begin(), ring.end(), kZero) / static_cast<float>(ring.size());
}

Mesh Icosahedron() {
  // Even points lie at height -0.5 and odd ones at 0.5, on radius 1. Each is then sqrt(1.25),
  // about 1.118, from the centre, which is also the height of the poles.
  const auto belt = [](int i) {
    return Vec3(Cos(i * 36.0f), i % 2 ? 0.5f : -0.5f, Sin(i * 36.0f));
  };
  Mesh mesh;
  for (int i = 0; i < 10; i += 2) {
    const Vec3 a = belt(i), b = belt(i + 1), c = belt((i + 2) % 10), d = belt((i + 3) % 10);
    mesh.AddTriangle(a, b, c).AddTriangle(b, d, c);
    mesh.AddTriangle(a, c, kDown * 1.118f).AddTriangle(b, kUp * 1.118f, d);
  }
  return mesh;
}

// Splits each triangle at the middles of its edges, keeping the winding. The new points stay on
// the flat faces until `Rock` pushes them out to a sphere.
Mesh Quartered(const Mesh& mesh) {
  Mesh fine;
  for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
    const Vec3 a = mesh.vertices[i].position, b = mesh.vertices[i + 1].position,
               c = mesh.vertices[i + 2].position;
    const Vec3 ab = (a + b) * 0.5f, bc = (b + c) * 0.5f, ca = (c + a) * 0.5f;
    fine.AddTriangle(a, ab, ca).AddTriangle(ab, b, bc).AddTriangle(ca, bc, c);
    fine.AddTriangle(ab, bc, ca);
  }
  return fine;
}

}  // namespace

Mesh Box(Vec3 size, float bevel) {
  const Vec3 outer = glm::abs(size) * 0.5f;
  const Vec3 inner = glm::max(outer - bevel, 0.0f);
  // The corner on the side given by `signs`, as it lies in the face across `axis`.
  const auto corner = [&](Vec3 signs, int axis) {
    Vec3 point = inner;
    point[axis] = outer[axis];
    return point * signs;
  };
  Mesh mesh;
  // The box is convex and centred on the origin, so a face points outward when its normal agrees
  // with a + c. Otherwise swapping both pairs reverses the winding.
  const auto outward = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Dot(Cross(b - a, c - a), a + c) > 0.0f ? mesh.AddQuad(a, b, c, d) : mesh.AddQuad(b, a, d, c);
  };
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3;
    const auto signs = [&](float along, float first, float second) {
      Vec3 s;
      s[axis] = along, s[u] = first, s[(axis + 2) % 3] = second;
      return s;
    };
    for (const float s : {-1.0f, 1.0f}) {
      outward(corner(signs(s, -1, -1), axis), corner(signs(s, 1, -1), axis),
              corner(signs(s, 1, 1), axis), corner(signs(s, -1, 1), axis));
      // The face at `s` on `axis` meets the face at `t` on `u` in an edge, and the three axes
      // reach each of the 12 edges once. Without a bevel these quads have no area.
      for (const float t : {-1.0f, 1.0f}) {
        const Vec3 near = signs(s, t, -1), far = signs(s, t, 1);
        outward(corner(near, axis), corner(near, u), corner(far, u), corner(far, axis));
        // Each axis passes all eight corners, so only the first one fills them.
        if (axis != 0) continue;
        for (const Vec3& tip : {near, far}) {
          outward(corner(tip, 0), corner(tip, 1), corner(tip, 2), corner(tip, 2));
        }
      }
    }
  }
  return mesh;
}

Mesh BoxBetween(Vec3 corner, Vec3 opposite, float bevel) {
  return Box(opposite - corner, bevel).Move((corner + opposite) * 0.5f);
}

Mesh Beam(Vec3 from, Vec3 to, float width, float height, float bevel) {
  // Within about 8 degrees of vertical, `kUp` is too close to the beam's own direction to settle
  // its roll.
  const Vec3 up = std::abs(Normalized(to - from).y) > 0.99f ? kForward : kUp;
  return Box({width, height, Distance(from, to)}, bevel)
      .Turn(LookRotation(to - from, up))
      .Move((from + to) * 0.5f);
}

Mesh Card(Vec2 size) {
  const Vec2 h = size * 0.5f;
  return Mesh().AddQuad({-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}, {-h.x, -h.y, 0});
}

Mesh Extrude(std::vector<Vec2> outline, float depth, float bevel) {
  // The fan gives twice the signed area even for a concave outline, as the parts outside it
  // cancel. `Inset` and `Triangulate` both need it positive, hence the reversal.
  float area = 0.0f;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    area += Turning(outline[0], outline[i - 1], outline[i]);
  }
  if (area < 0.0f) std::ranges::reverse(outline);
  const std::vector<Vec2> face = Inset(outline, bevel);
  Rings rings;
  const auto add = [&](const std::vector<Vec2>& points, float z) {
    std::vector<Vec3>& ring = rings.emplace_back();
    for (const Vec2& point : points) ring.emplace_back(point, z);
  };
  // From front to back: a depth of 4 with a bevel of 0.5 puts the rings at z = 2, 1.5, -1.5 and
  // -2.
  add(face, depth * 0.5f);
  add(outline, depth * 0.5f - bevel);
  add(outline, bevel - depth * 0.5f);
  add(face, -depth * 0.5f);
  Mesh mesh = Skin(rings);
  // `Inset` keeps the number and order of the points, so one set of indices fits both ends. The
  // back swaps two corners to face the other way.
  for (const auto& [a, b, c] : Triangulate(face)) {
    mesh.AddTriangle(rings[0][a], rings[0][b], rings[0][c]);
    mesh.AddTriangle(rings[3][a], rings[3][c], rings[3][b]);
  }
  return mesh;
}

Mesh ExtrudeSide(std::vector<Vec2> outline, float width, float bevel) {
  return Extrude(std::move(outline), width, bevel).Turn(0.0f, -90.0f, 0.0f);
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides, float creaseAngle) {
  Rings rings;
  // Radius 0 gives a ring of coinciding points, which closes the shape without a cap. The
  // direction is not tested as in `Loft`, so a profile listed from the top down would face inward.
  for (const Vec2& point : profile) rings.push_back(Ring(kUp * point.y, Vec2(point.x), sides));
  return Skin(rings).Smooth(creaseAngle);
}

Mesh Cylinder(float radius, float height, int sides) { return Cone(radius, radius, height, sides); }

Mesh Cone(float radius, float topRadius, float height, int sides) {
  return Tube({kZero, kUp * height}, {radius, topRadius}, sides);
}

Mesh Sphere(float radius, int sides, int rings) {
  std::vector<Vec2> profile{{0.0f, -radius}};
  for (int i = 1; i < rings; ++i) {
    profile.push_back(Vec2(Sin(180.0f * i / rings), -Cos(180.0f * i / rings)) * radius);
  }
  profile.emplace_back(0.0f, radius);
  return Lathe(profile, sides, 89.0f);
}

Mesh Loft(const Rings& rings, bool capped) {
  Mesh walls = Skin(rings);
  Mesh caps;
  const std::vector<Vec3>& first = rings.front();
  const std::vector<Vec3>& last = rings.back();
  for (std::size_t i = 2; i < first.size(); ++i) {
    // Each cap is a fan from the ring's first point, which suits convex rings. The opposite orders
    // make both caps wind as the walls do.
    caps.AddTriangle(first[0], first[i - 1], first[i]).AddTriangle(last[0], last[i], last[i - 1]);
  }
  // The triple products below add up to six times the signed volume, whose sign shows whether the
  // rings ran inside out. Only a closed solid has a volume, so the caps count here even when
  // `capped` is false.
  const Mesh solid = Mesh(walls).Add(caps).Move(-Middle(first));
  float volume = 0.0f;
  for (std::size_t i = 0; i < solid.vertices.size(); i += 3) {
    const Vertex* v = &solid.vertices[i];
    volume += Dot(v[0].position, Cross(v[1].position, v[2].position));
  }
  // Smoothed before the caps join, so that the rims stay sharp.
  walls.Smooth(75.0f);
  if (capped) walls.Add(caps);
  return volume < 0.0f ? walls.Flip() : walls;
}

std::vector<Vec3> Ring(Vec3 centre, Vec2 radii, int sides, Quat rotation) {
  std::vector<Vec3> ring;
  for (int i = 0; i < sides; ++i) {
    // The half step turns flat sides to the axes: four sides give corners at 45, 135, 225 and 315
    // degrees, so radius 1 reaches only 0.71 along x.
    const float angle = 360.0f * (i + 0.5f) / sides;
    ring.push_back(centre + rotation * Vec3(Cos(angle) * radii.x, 0.0f, Sin(angle) * radii.y));
  }
  return ring;
}

Mesh Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides, bool capped) {
  Rings rings;
  Quat rotation = kNoRotation;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 along = Normalized(path[i] - path[i > 0 ? i - 1 : 0]) +
                       Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
    // Turning on from the previous ring, rather than starting afresh, keeps the rings from
    // twisting against each other along the path.
    rotation = FromToRotation(rotation * kUp, along) * rotation;
    rings.push_back(Ring(path[i], Vec2(radii[std::min(i, radii.size() - 1)]), sides, rotation));
  }
  return Loft(rings, capped);
}

Mesh Rod(Vec3 from, Vec3 to, float radius, int sides) { return Tube({from, to}, {radius}, sides); }

Mesh Rock(Vec3 size, int seed, int detail) {
  RandomStream random(seed + 977);
  Mesh mesh = Icosahedron();
  for (int i = 0; i < detail; ++i) mesh = Quartered(mesh);
  mesh.Warp([](Vec3 p) { return Normalized(p) * 1.2f; }).Turn(seed * 37.0f, seed * 71.0f, 0.0f);
  for (int cut = 0; cut < 12; ++cut) {
    const Vec3 normal = random.OnUnitSphere();
    const float depth = random.Range(0.7f, 1.0f);
    // Presses points beyond the plane back onto it and leaves the others alone. With a depth of
    // 0.8, a point 1.2 out along the normal moves in by 0.4.
    mesh.Warp([&](Vec3 p) { return p - normal * std::max(Dot(p, normal) - depth, 0.0f); });
  }
  return mesh.Roughen(0.1f, 0.7f, seed).Scale(size * 0.5f).Facet();
}

std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps) {
  std::vector<Vec3> curve;
  const int last = static_cast<int>(points.size()) - 1;
  for (int i = 0; i < last; ++i) {
    const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1],
               d = points[std::min(i + 2, last)];
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // The two higher terms of a Catmull-Rom curve, which is at b for t = 0 and reaches c at t =
      // 1. At the ends of the list, a or d repeats the end point.
      const Vec3 bend = 2.0f * a - 5.0f * b + 4.0f * c - d + (3.0f * (b - c) + d - a) * t;
      curve.push_back(b + (c - a + bend * t) * (0.5f * t));
    }
  }
  // Each span omits its end, because the next one starts there, so the final point is still due.
  // Four points with 5 steps give 16. The list must not be empty.
  curve.push_back(points.back());
  return curve;
}

}  // namespace bake
