#pragma once

#include <array>

#include "bake/kit/Common.h"

namespace bake {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Vec2 lightUv;
  Color color;
  std::array<std::uint8_t, 4> joints{};  ///< Indices into `Model::joints`.
  Vec4 weights{0.0f};                    ///< All zero in a rigid mesh.
};

/// Loose triangles in engine space, three vertices each; equal vertices are welded on saving.
/// Cross(b - a, c - a) points out of the front, which is clockwise as the player sees it.
/// Every edit returns the mesh, so that edits chain:
///
///   Box({1, 1, 2}, 0.05f).Turn(0, 30, 0).Move({0, 0.5f, 0}).Tint(kOlive)
struct Mesh {
  Bounds bounds() const;

  /// Flat faces. Those without an area are dropped.
  Mesh& AddTriangle(Vec3 a, Vec3 b, Vec3 c);
  /// Its uv runs from (0, 0) at `a` through (1, 0) at `b` to (1, 1) at `c`.
  Mesh& AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  Mesh& Add(const Mesh& other);

  Mesh& Transform(const Mat4& matrix);
  Mesh& Move(Vec3 offset);
  Mesh& Turn(Quat rotation);
  Mesh& Turn(float pitch, float yaw, float roll) { return Turn(Euler(pitch, yaw, roll)); }
  /// A negative factor mirrors; faces stay the right way out.
  Mesh& Scale(Vec3 factors);
  Mesh& Scale(float factor) { return Scale(Vec3(factor)); }
  /// Adds the mirror image across x = 0.
  Mesh& MirrorX();
  /// Adds copies, to `count` in all, each `step` on from the last.
  Mesh& Repeat(int count, Vec3 step);
  /// Adds copies, to `count` in all, evenly around an axis through the origin.
  Mesh& Radial(int count, Vec3 axis = kUp);
  /// Moves each vertex. The result is faceted.
  Mesh& Warp(const std::function<Vec3(Vec3)>& move);
  /// Warps by noise, up to `amount` metres, in bumps about `size` metres wide.
  Mesh& Roughen(float amount, float size, int seed = 0);
  /// Halves edges until none is longer than that, to give vertex colours room.
  Mesh& Subdivide(float maxEdge);
  /// Drops faces that nobody will see.
  Mesh& Remove(const std::function<bool(Vec3 centre, Vec3 normal)>& unwanted);

  Mesh& Facet();
  /// Shares normals across edges that bend less than that many degrees.
  Mesh& Smooth(float creaseAngle = 50.0f);
  /// Turns the mesh inside out.
  Mesh& Flip();
  /// Adds a back to every face.
  Mesh& TwoSided();

  /// Multiplies the vertex colours, which start white.
  Mesh& Tint(Color color);
  Mesh& Paint(const std::function<Color(const Vertex&)>& color);
  /// Makes each face up to that fraction lighter or darker.
  Mesh& Mottle(float amount, int seed = 0);
  /// Projects each face along its nearest axis; the texture repeats every `tileSize` metres.
  Mesh& ProjectUv(float tileSize);
  /// uv = uv * scale + offset: to repeat a texture, or to pick a part of an atlas.
  Mesh& MapUv(Vec2 scale, Vec2 offset = {});

  /// Makes every vertex follow one joint.
  Mesh& Bind(int joint);
  /// Shares each vertex between two joints; `share` gives the second one's part, 0 to 1.
  Mesh& Bind(int first, int second, const std::function<float(Vec3)>& share);

  std::vector<Vertex> vertices;
};

}  // namespace bake
