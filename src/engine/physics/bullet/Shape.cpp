/*
 * Turns collider dimensions into Bullet shapes and gives their geometry back as bounds, a hull or
 * a list of triangles. A mesh's solid is a thin scaled wrapper around a MeshTree, which Shapes of
 * the same CollisionMesh share, so scale is applied on top of a tree that is built once. Box,
 * sphere and capsule sizes are clamped to a smallest value, and an unusable mesh falls back to a
 * tiny sphere.
 */
#include "engine/physics/bullet/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <unordered_map>

#include "engine/physics/bullet/Convert.h"

namespace engine::physics {

/// The search tree over a mesh's triangles.
struct MeshTree {
  // Bullet reads the index and vertex arrays in place, so `mesh` has to outlive the tree; declared
  // first, it is destroyed last.
  explicit MeshTree(std::shared_ptr<const CollisionMesh> source) : mesh(std::move(source)) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(mesh->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    triangles.addIndexedMesh(part);
    shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
  }

  std::shared_ptr<const CollisionMesh> mesh;
  btTriangleIndexVertexArray triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

namespace {

/// Bullet cannot work with shapes of no size, which a scale of zero would give.
constexpr float kSmallest = 0.001f;
constexpr float kEdgeRounding = 0.02f;

// Holds trees weakly, so one is freed with its last Shape. A live tree keeps its mesh alive, so a
// mesh address can be reused only once its entry has expired; lock() then fails and a new tree is
// built.
std::shared_ptr<MeshTree> TreeOf(const std::shared_ptr<const CollisionMesh>& mesh) {
  static std::unordered_map<const CollisionMesh*, std::weak_ptr<MeshTree>> trees;
  std::weak_ptr<MeshTree>& known = trees[mesh.get()];
  std::shared_ptr<MeshTree> tree = known.lock();
  if (!tree) known = tree = std::make_shared<MeshTree>(mesh);
  return tree;
}

/// An upright prism whose base is a regular polygon that touches the given box from inside.
void AppendPrism(const btTransform& pose, Vec3 halfSize, int sides, std::vector<Vec3>& corners) {
  // With 4 sides reach is 1.414 and the first corner, at 45 degrees, lands on (1, 1), so a box
  // comes out exact. With 8 it is 1.082, and the corner at 22.5 degrees has x = 1.
  const float reach = 1.0f / std::cos(kPi / sides);
  const auto place = [&](Vec3 unit) { return FromBullet(pose * ToBullet(unit * halfSize)); };
  const auto rim = [&](int side, float y) {
    const float angle = (2 * side + 1) * kPi / sides;
    return place({reach * std::cos(angle), y, reach * std::sin(angle)});
  };
  for (int side = 0; side < sides; ++side) {
    const Vec3 lowA = rim(side, -1.0f);
    const Vec3 lowB = rim(side + 1, -1.0f);
    const Vec3 highA = rim(side, 1.0f);
    const Vec3 highB = rim(side + 1, 1.0f);
    corners.insert(corners.end(), {lowA, lowB, highB, lowA, highB, highA, highA, highB, place(kUp),
                                   lowA, lowB, place(kDown)});
  }
}

}  // namespace

Shape Shape::Box(Vec3 size) {
  btVector3 half = ToBullet(size * 0.5f).absolute();
  half.setMax({kSmallest, kSmallest, kSmallest});
  auto box = std::make_unique<btBoxShape>(half);
  // setMargin keeps the outer size, and the minimum keeps the smaller margin that Bullet picks for
  // a thin box.
  box->setMargin(std::min(box->getMargin(), kEdgeRounding));
  return {nullptr, std::move(box)};
}

Shape Shape::Sphere(float radius) {
  return {nullptr, std::make_unique<btSphereShape>(std::max(radius, kSmallest))};
}

Shape Shape::Capsule(float radius, float height, CapsuleAxis axis) {
  radius = std::max(radius, kSmallest);
  // Bullet counts only the part between the caps: height 2 and radius 0.5 give 1. A height below
  // the diameter leaves very nearly a sphere.
  const float shaft = std::max(height - 2.0f * radius, kSmallest);
  if (axis == CapsuleAxis::X) return {nullptr, std::make_unique<btCapsuleShapeX>(radius, shaft)};
  if (axis == CapsuleAxis::Z) return {nullptr, std::make_unique<btCapsuleShapeZ>(radius, shaft)};
  return {nullptr, std::make_unique<btCapsuleShape>(radius, shaft)};
}

Shape Shape::Mesh(const std::shared_ptr<const CollisionMesh>& mesh, Vec3 scale) {
  if (!mesh || mesh->indices.size() < 3 || scale.x * scale.y * scale.z == 0.0f) return Sphere(0.0f);
  std::shared_ptr<MeshTree> tree = TreeOf(mesh);
  auto scaled = std::make_unique<btScaledBvhTriangleMeshShape>(tree->shape.get(), ToBullet(scale));
  return {std::move(tree), std::move(scaled)};
}

const btCollisionShape& Shape::forCasts() const {
  // The shared tree's shape has no user pointer, so a caller cannot get from it to the Proxy.
  return tree && FromBullet(solid->getLocalScaling()) == kOne ? *tree->shape : *solid;
}

std::unique_ptr<btCollisionShape> Shape::MakeHull() const {
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& vertex : tree->mesh->vertices) {
    hull->addPoint(ToBullet(vertex) * solid->getLocalScaling(), false);
  }
  hull->optimizeConvexHull();
  // The cached box includes the margin, so this comes before recalcLocalAabb, which is needed
  // because addPoint was told not to update the box.
  hull->setMargin(kEdgeRounding);
  hull->recalcLocalAabb();
  return hull;
}

void Shape::AppendTriangles(const btTransform& pose, std::vector<Vec3>& corners) const {
  if (!tree) {
    // Bounds at the identity pose are centred on zero, so their max is the half size.
    const Vec3 halfSize = BoundsOf(*solid, btTransform::getIdentity()).max;
    AppendPrism(pose, halfSize, solid->getShapeType() == BOX_SHAPE_PROXYTYPE ? 4 : 8, corners);
    return;
  }
  for (const std::uint32_t index : tree->mesh->indices) {
    const btVector3 vertex = ToBullet(tree->mesh->vertices[index]) * solid->getLocalScaling();
    corners.push_back(FromBullet(pose * vertex));
  }
}

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose) {
  btVector3 min;
  btVector3 max;
  shape.getAabb(pose, min, max);
  return {FromBullet(min), FromBullet(max)};
}

}  // namespace engine::physics
