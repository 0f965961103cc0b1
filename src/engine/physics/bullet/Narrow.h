#pragma once

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Proxy.h"

/// Exact tests against one collider.
namespace engine::physics {

/// A capsule to ask with, given by the centres of its ends.
struct Probe {
  Probe(Vec3 a, Vec3 b, float radius);

  btCapsuleShape shape;
  btTransform pose;
};

struct Touch {
  Proxy* proxy;
  Vec3 point;
  Vec3 normal;  ///< Out of the collider.
  float depth;  ///< Negative for a gap.
};

/// Adds where a shape overlaps the collider or comes within `margin` of it: once for a convex
/// collider, and once for each such triangle of a mesh.
void FindTouches(const btConvexShape& shape, const btTransform& pose, Proxy& proxy, float margin,
                 std::vector<Touch>& touches);
bool Touches(const btConvexShape& shape, const btTransform& pose, Proxy& proxy);

/// Directions are of length 1.
std::optional<RayHit> CastRay(const Ray& ray, float distance, const Proxy& proxy);
std::optional<RayHit> CastProbe(const Probe& probe, Vec3 direction, float distance,
                                const Proxy& proxy);

/// The nearest hit among some colliders; of equal ones, that on the oldest collider.
template <class Cast>
std::optional<RayHit> NearestHit(const std::vector<Proxy*>& proxies, Cast cast) {
  std::optional<RayHit> nearest;
  for (const Proxy* proxy : proxies) {
    const std::optional<RayHit> hit = cast(*proxy);
    if (!hit) continue;
    if (!nearest || std::pair(hit->distance, proxy->serial) <
                        std::pair(nearest->distance, nearest->collider->proxy().serial)) {
      nearest = hit;
    }
  }
  return nearest;
}

}  // namespace engine::physics
