#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine::physics {

struct MeshTree;

/// A collider's geometry at its present scale, about its centre.
struct Shape {
  std::shared_ptr<MeshTree> tree;  ///< Only for a mesh.
  std::unique_ptr<btCollisionShape> solid;

  static Shape Box(Vec3 size);
  static Shape Sphere(float radius);
  static Shape Capsule(float radius, float height, CapsuleAxis axis);
  static Shape Mesh(const std::shared_ptr<const CollisionMesh>& mesh, Vec3 scale);

  /// The same geometry in the form that rays and sweeps search fastest.
  const btCollisionShape& forCasts() const;
  /// A mesh's convex hull.
  std::unique_ptr<btCollisionShape> MakeHull() const;
  /// Three corners for each triangle. Round shapes give a prism around them.
  void AppendTriangles(const btTransform& pose, std::vector<Vec3>& corners) const;
};

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose);

}  // namespace engine::physics
