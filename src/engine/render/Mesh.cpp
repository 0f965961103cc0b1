/*
 * Builds simple shapes and makes meshes ready to share. Each shape fills a plain Mesh, the
 * flat-sided ones through AddFace and the sphere from a grid, then passes it to Share, which
 * completes it and makes it constant.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// `right` and `up` are half its sides, as seen from its front.
void AddFace(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const Vec3 normal = Normalized(Cross(Normalized(up), Normalized(right)));
  // Goes clockwise from the bottom left by way of the top left, with v growing downwards.
  for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
    mesh.vertices.push_back({center + right * (uv.x * 2 - 1) + up * (1 - uv.y * 2), normal, uv});
  }
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace

SharedMesh Share(Mesh mesh) {
  mesh.bounds = {};
  for (const Vertex& vertex : mesh.vertices) mesh.bounds.Include(vertex.position);
  if (mesh.bounds.empty()) mesh.bounds.Include(kZero);
  if (mesh.sections.empty()) mesh.sections.push_back({0, static_cast<int>(mesh.indices.size())});
  // A mesh copied from a shared one still points to that one's buffers, which need not match its
  // own vertices.
  mesh.buffers.reset();
  return std::make_shared<const Mesh>(std::move(mesh));
}

namespace meshes {

SharedMesh Quad(Vec2 size) {
  Mesh mesh;
  AddFace(mesh, kZero, kRight * size.x * 0.5f, kUp * size.y * 0.5f);
  return Share(std::move(mesh));
}

SharedMesh Plane(Vec2 size) {
  Mesh mesh;
  AddFace(mesh, kZero, kRight * size.x * 0.5f, kForward * size.y * 0.5f);
  return Share(std::move(mesh));
}

SharedMesh Box(Vec3 size) {
  Mesh mesh;
  const Vec3 half = size * 0.5f;
  for (const Vec3& normal : {kRight, -kRight, kUp, kDown, kForward, -kForward}) {
    // The top and bottom need another up, since the cross product of parallel vectors is zero.
    const Vec3 up = normal.y == 0.0f ? kUp : kForward;
    AddFace(mesh, normal * half, Cross(normal, up) * half, up * half);
  }
  return Share(std::move(mesh));
}

SharedMesh Sphere(float radius) {
  constexpr std::uint32_t kColumns = 16;
  constexpr std::uint32_t kRows = 10;
  Mesh mesh;
  for (std::uint32_t row = 0; row <= kRows; ++row) {
    for (std::uint32_t column = 0; column <= kColumns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(kColumns, kRows);
      const Vec3 normal = Euler(uv.y * 180.0f - 90.0f, uv.x * -360.0f, 0.0f) * kForward;
      mesh.vertices.push_back({normal * radius, normal, uv});
      // The last row and column only close the grid: column 16 lies where column 0 does, but with
      // u at 1 instead of 0.
      if (row == kRows || column == kColumns) continue;
      // For row 1 and column 2, top is 19 and bottom is 36.
      const std::uint32_t top = row * (kColumns + 1) + column;
      const std::uint32_t bottom = top + kColumns + 1;
      mesh.indices.insert(mesh.indices.end(), {bottom, top, top + 1, bottom, top + 1, bottom + 1});
    }
  }
  return Share(std::move(mesh));
}

}  // namespace meshes
}  // namespace engine
