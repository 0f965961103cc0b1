/*
 * Copies the world-layer triangles into one flat list of world-space corners, then answers height
 * queries by testing a vertical line against them all. The copy is made once, so scenery moved or
 * added later is not seen.
 */
#include "content/levels/GroundProbe.h"

#include "engine/physics/Collider.h"
#include "foundation/Layers.h"

namespace game {
namespace {

constexpr float kHeadroom = 1.2f;

float Turn(Vec3 a, Vec3 b, Vec3 p) { return Cross(b - a, p - a).y; }

}  // namespace

GroundProbe::GroundProbe(Object& scenery) {
  for (const MeshCollider* collider : scenery.GetAllInChildren<MeshCollider>()) {
    if (collider->object().layer() != layers::kWorld) continue;
    const CollisionMesh& mesh = collider->mesh();
    for (const std::uint32_t index : mesh.indices) {
      corners_.push_back(collider->object().TransformPoint(mesh.vertices[index]));
    }
  }
}

std::vector<float> GroundProbe::Floors(float x, float z) const {
  const Vec3 point{x, 0.0f, z};
  std::vector<float> heights;
  for (std::size_t i = 0; i < corners_.size(); i += 3) {
    const Vec3 a = corners_[i], b = corners_[i + 1], c = corners_[i + 2];
    if (x < std::min({a.x, b.x, c.x}) || x > std::max({a.x, b.x, c.x})) continue;
    const float area = Turn(a, b, c);
    // Upright triangles have no area seen from above, and dividing by it would fail.
    if (std::abs(area) < 1e-6f) continue;
    const Vec3 share = Vec3{Turn(b, c, point), Turn(c, a, point), Turn(a, b, point)} / area;
    // The small tolerance keeps a point on a shared edge from slipping between two triangles.
    if (std::min({share.x, share.y, share.z}) < -1e-4f) continue;
    heights.push_back(Dot(share, {a.y, b.y, c.y}));
  }
  std::ranges::sort(heights);

  std::vector<float> floors;
  for (std::size_t i = 0; i < heights.size(); ++i) {
    // Heights 0, 0, 3 and 3.5 leave 0 and 3.5: a surface too close below another is dropped.
    const bool roomy = i + 1 == heights.size() || heights[i + 1] - heights[i] > kHeadroom;
    if (roomy) floors.push_back(heights[i]);
  }
  return floors;
}

}  // namespace game
