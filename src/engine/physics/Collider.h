#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Geometry.h"

namespace engine {

class RigidBody;
namespace physics {
class Proxy;
struct Shape;
}  // namespace physics

/// A shape that blocks bodies and answers queries, on its object's layer. It follows the object's
/// pose and scale, and costs nothing while it stands still. Disable it to take it out of the world.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  /// Two touching colliders multiply their values.
  float friction = 0.9f;
  /// A contact takes the greater of the two values; 0 to 1.
  float bounciness = 0.0f;

  /// A trigger blocks nothing; it reports what overlaps it (see TriggerListener).
  bool isTrigger() const { return trigger_; }
  Collider& SetTrigger(bool trigger = true);
  /// In the object's space.
  Vec3 center() const { return center_; }
  Collider& SetCenter(Vec3 center);

  /// The body on this object or the nearest parent, which this collider is then a part of.
  RigidBody* attachedBody() const;
  /// In world space.
  Bounds bounds() const;

  physics::Proxy& proxy() const { return *proxy_; }

 protected:
  void Reshape();
  void OnAttach() override;

 private:
  friend class physics::Proxy;

  /// At the given world scale.
  virtual physics::Shape MakeShape(Vec3 scale) const = 0;
  void OnEnable() final;
  void OnDisable() final;
  void OnMoved() final;

  std::unique_ptr<physics::Proxy> proxy_;
  Vec3 center_ = kZero;
  bool trigger_ = false;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero);

  Vec3 size() const { return size_; }

 private:
  physics::Shape MakeShape(Vec3 scale) const override;

  Vec3 size_;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero);

  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  physics::Shape MakeShape(Vec3 scale) const override;

  float radius_;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
 public:
  /// `height` runs from tip to tip.
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Vec3 center = kZero,
                           CapsuleAxis axis = CapsuleAxis::Y);

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);

 private:
  physics::Shape MakeShape(Vec3 scale) const final;

  float radius_;
  float height_;
  CapsuleAxis axis_;
};

/// Triangles for MeshColliders. They are solid from both sides, so winding does not matter.
struct CollisionMesh {
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;  ///< Three for each triangle.
};

/// Colliders made from the same mesh share one search tree. On a moving body the mesh acts as its
/// convex hull.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : mesh_(std::move(mesh)) {}

  const CollisionMesh& mesh() const { return *mesh_; }

 private:
  physics::Shape MakeShape(Vec3 scale) const override;

  std::shared_ptr<const CollisionMesh> mesh_;
};

/// A grid of heights whose first sample lies at the object's origin.
struct HeightField {
  int columns = 0;             ///< Samples along x.
  int rows = 0;                ///< Samples along z.
  float spacing = 1.0f;        ///< Metres between samples.
  std::vector<float> heights;  ///< Row by row.
};

/// Ground that never moves.
class HeightFieldCollider final : public Collider {
 public:
  explicit HeightFieldCollider(std::shared_ptr<const HeightField> field)
      : field_(std::move(field)) {}

 private:
  physics::Shape MakeShape(Vec3 scale) const override;

  std::shared_ptr<const HeightField> field_;
};

}  // namespace engine
