#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

struct MeshBuffers;

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;
  Vec2 lightmapUv;
  std::array<std::uint8_t, 4> color{255, 255, 255, 255};
};

/// The bones that move one vertex, heaviest first.
struct BoneWeights {
  std::array<std::uint8_t, 4> bones{};
  std::array<float, 4> weights{};
};

/// Triangles, clockwise seen from their front. A mesh does not change once it is shared, except
/// that the driver's copy replaces the vertices and indices of one without bones once it is drawn.
struct Mesh {
  /// A run of indices drawn with one material.
  struct Section {
    int firstIndex = 0;
    int indexCount = 0;
  };

  mutable std::vector<Vertex> vertices;
  mutable std::vector<std::uint32_t> indices;
  std::vector<Section> sections;
  /// One for each vertex of a skinned mesh, else none.
  std::vector<BoneWeights> skin;
  Bounds bounds;
  /// The renderer's copy.
  mutable std::shared_ptr<MeshBuffers> buffers;
};

using SharedMesh = std::shared_ptr<const Mesh>;

/// Works out the bounds, and makes one section of everything if there are none.
SharedMesh Share(Mesh mesh);

/// Simple shapes, centred on the origin.
namespace meshes {

/// Upright and facing -z, so that it reads the right way round when looked at along z.
SharedMesh Quad(Vec2 size = {1.0f, 1.0f});
/// Level and facing up, with the top of its picture towards z.
SharedMesh Plane(Vec2 size = {1.0f, 1.0f});
SharedMesh Box(Vec3 size = kOne);
SharedMesh Sphere(float radius = 0.5f);

}  // namespace meshes
}  // namespace engine
