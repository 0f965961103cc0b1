/*
 * Keeps a collider's shape in step with its settings through the proxy it owns. Setters that
 * change geometry end in Reshape, which discards the built shape and marks the proxy as moved; the
 * concrete type's MakeShape supplies one for a given world scale. Enabling puts the proxy into the
 * world and disabling takes it out.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/bullet/Proxy.h"
#include "engine/physics/bullet/Space.h"

namespace engine {

using physics::Shape;

Collider::Collider() : proxy_(std::make_unique<physics::Proxy>(*this)) {}
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool trigger) {
  if (trigger == trigger_) return *this;
  const bool present = proxy_->leaf != nullptr;
  // The flag changes while the proxy is out of the world, so Leave still sees the old kind and
  // Enter the new one.
  if (present) proxy_->Leave();
  trigger_ = trigger;
  if (present) proxy_->Enter();
  return *this;
}

Collider& Collider::SetCenter(Vec3 center) {
  if (center == center_) return *this;
  center_ = center;
  Reshape();
  return *this;
}

RigidBody* Collider::attachedBody() const { return object().GetInParents<RigidBody>(); }

Bounds Collider::bounds() const {
  proxy_->Refresh();
  return proxy_->bounds;
}

void Collider::Reshape() {
  proxy_->Discard();
  // The object has not moved, so the mark that a transform change would bring is set by hand.
  OnMoved();
}

void Collider::OnAttach() { WatchTransform(); }
void Collider::OnEnable() { proxy_->Enter(); }
void Collider::OnDisable() { proxy_->Leave(); }
void Collider::OnMoved() { physics::Space::Get().MarkMoved(*proxy_); }

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : size_(size) { SetCenter(center); }

Shape BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(size_ * scale); }

SphereCollider::SphereCollider(float radius, Vec3 center) : radius_(radius) { SetCenter(center); }

void SphereCollider::SetRadius(float radius) {
  if (std::exchange(radius_, radius) != radius) Reshape();
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
  // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) becomes 1.5.
  return Shape::Sphere(radius_ *
                       std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center, CapsuleAxis axis)
    : radius_(radius), height_(height), axis_(axis) {
  SetCenter(center);
}

void CapsuleCollider::SetRadius(float radius) {
  if (std::exchange(radius_, radius) != radius) Reshape();
}

void CapsuleCollider::SetHeight(float height) {
  if (std::exchange(height_, height) != height) Reshape();
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
  const int along = static_cast<int>(axis_);
  // For a Y capsule these are z and x: radius 0.5 and height 2 at scale (2, 3, 1) give radius 1
  // and height 6.
  const float across = std::max(std::abs(scale[(along + 1) % 3]), std::abs(scale[(along + 2) % 3]));
  return Shape::Capsule(radius_ * across, height_ * std::abs(scale[along]), axis_);
}

Shape MeshCollider::MakeShape(Vec3 scale) const { return Shape::Mesh(mesh_, scale); }

Shape HeightFieldCollider::MakeShape(Vec3 scale) const {
  auto mesh = std::make_shared<CollisionMesh>();
  const auto columns = static_cast<std::uint32_t>(field_->columns);
  for (int z = 0; z < field_->rows; ++z) {
    for (int x = 0; x < field_->columns; ++x) {
      const auto at = static_cast<std::uint32_t>(mesh->vertices.size());
      mesh->vertices.emplace_back(x * field_->spacing, field_->heights.at(at), z * field_->spacing);
      // The first row and column have no cell behind them. With 3 columns, sample 4 has back = 1
      // and closes its cell with triangles 0-3-4 and 0-4-1.
      if (x == 0 || z == 0) continue;
      const std::uint32_t back = at - columns;
      mesh->indices.insert(mesh->indices.end(), {back - 1, at - 1, at, back - 1, at, back});
    }
  }
  return Shape::Mesh(mesh, scale);
}

}  // namespace engine
