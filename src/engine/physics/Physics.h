#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace engine {

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0.0f;

  /// The collider's own object, which may lie below that of its body.
  Object& object() const { return collider->object(); }
  RigidBody* body() const { return collider->attachedBody(); }
};

/// Whether a query also finds triggers.
enum class Triggers { Ignore, Include };

/// Queries see every collider where its object is now. Directions need not be normalised. A ray or
/// sweep does not hit a box, sphere or capsule that it starts inside.
namespace physics {

inline constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};
/// Layer 2 is for colliders that queries pass over unless they ask for it.
inline constexpr LayerMask kQueryLayers = ~MaskOf(2);

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance = kInfinity,
                              LayerMask mask = kQueryLayers, Triggers triggers = Triggers::Ignore);
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float distance = kInfinity,
                               LayerMask mask = kQueryLayers, Triggers triggers = Triggers::Ignore);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = kQueryLayers,
                               Triggers triggers = Triggers::Ignore);

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                 float distance = kInfinity, LayerMask mask = kQueryLayers,
                                 Triggers triggers = Triggers::Ignore);
/// `a` and `b` are the centres of the capsule's two ends; they may be the same.
std::optional<RayHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction,
                                  float distance = kInfinity, LayerMask mask = kQueryLayers,
                                  Triggers triggers = Triggers::Ignore);

/// In the order in which the colliders were added.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kQueryLayers,
                                     Triggers triggers = Triggers::Ignore);
std::vector<Collider*> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask = kQueryLayers,
                                      Triggers triggers = Triggers::Ignore);
bool CheckSphere(Vec3 center, float radius, LayerMask mask = kQueryLayers,
                 Triggers triggers = Triggers::Ignore);
bool CheckCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask = kQueryLayers,
                  Triggers triggers = Triggers::Ignore);

/// Which layers block and trigger each other; at first all do. It lasts across scenes.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool LayersCollide(int a, int b);
/// All layers collide again, as at first. runtime::Start calls this.
void CollideAllLayers();

/// The corners of every solid triangle on those layers, three at a time, leaving out characters
/// and moving bodies. Round shapes are approximated.
std::vector<Vec3> StaticTriangles(LayerMask mask);

/// One step of the simulation, with its contact and trigger messages; the frame loop calls this.
void Step();
/// Poses the objects of interpolated bodies; the frame loop calls this after the frame's steps.
void Interpolate();

}  // namespace physics
}  // namespace engine
