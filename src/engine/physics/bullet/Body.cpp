/*
 * Runs one RigidBody in Bullet and keeps three poses: pose_ is where physics has it, previous_
 * where the last step began, shown_ the object's pose when last read or written. BeforeStep takes
 * in direct moves, assembles the rigid body if needed and hands over velocities; AfterStep reads
 * the result back, and Show writes a blend of previous_ and pose_ to the object. Velocity, poses
 * and pending pushes live here, so they outlast a Dismantle and the assembly after it.
 */
#include "engine/physics/bullet/Body.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Time.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/bullet/Narrow.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/physics/bullet/Space.h"
#include "engine/physics/bullet/Vehicle.h"

namespace engine::physics {
namespace {

/// A direct move longer than this is a jump to a new place, which interpolation must not blur.
constexpr float kLongestWalk = 2.0f;
/// Small bodies get the inertia of a larger one, without which chains of joints shake.
constexpr float kLeastGyration = 0.1f;
constexpr float kFastestSpin = 25.0f;
/// A body that stays below both for two seconds falls asleep.
constexpr float kRestingSpeed = 0.5f;
constexpr float kRestingSpin = 2.5f;

// Clamped so that a very large drag stops the body instead of reversing it.
float Remaining(float drag) { return Clamp01(1.0f - drag * time::kPhysicsStep); }

}  // namespace

Body::Body(RigidBody& owner) : component(owner) {}
Body::~Body() = default;

// A moving body that is not assembled counts as awake, because the next step will assemble it.
bool Body::awake() const { return moving_ && (!rigid_ || rigid_->isActive()); }

Vec3 Body::centerOfMass() {
  if (!moving_) return object().position();
  if (!rigid_) Assemble();
  return CenterAt(ObjectPose());
}

Vec3 Body::Lead() {
  if (!moving_) return kZero;
  // Takes in direct moves first. With pose_ at 5.0 and the object shown at 4.9, the lead is 0.1.
  FollowObject();
  return pose_.position - shown_.position;
}

std::pair<Vec3, Vec3> Body::lastTravel() const { return {CenterAt(previous_), CenterAt(pose_)}; }

Bounds Body::bounds() const { return BoundsOf(*shape_, rigid_->getWorldTransform()); }

void Body::SetMoving(bool moving) {
  if (moving == moving_) return;
  moving_ = moving;
  if (moving) {
    // All three start equal, so nothing from before is blended in or taken for a direct move.
    pose_ = previous_ = shown_ = ObjectPose();
    Simulation::Get().Add(*this);
    return;
  }
  Dismantle();
  Simulation::Get().Remove(*this);
  velocity = angularVelocity = pushLinear_ = pushAngular_ = kZero;
}

void Body::Wake() {
  if (rigid_) rigid_->activate();
}

void Body::Push(Vec3 linear, Vec3 angular) {
  if (!moving_) return;
  pushLinear_ += linear;
  pushAngular_ += angular;
  Wake();
}

Vec3 Body::SpinFromImpulse(Vec3 angularImpulse) {
  if (!moving_) return kZero;
  if (!rigid_) Assemble();
  return FromBullet(rigid_->getInvInertiaTensorWorld() * ToBullet(angularImpulse));
}

void Body::CollectParts() {
  std::vector<Proxy*> parts;
  for (Collider* collider : object().GetAllInChildren<Collider>()) {
    if (!collider->running() || collider->isTrigger()) continue;
    if (collider->attachedBody() != &component) continue;
    Proxy& proxy = collider->proxy();
    proxy.FindBody();
    proxy.Refresh();
    // The collider becomes a part of this body, which would otherwise run into its own obstacle.
    if (proxy.inSimulation()) Simulation::Get().RemoveObstacle(proxy);
    parts.push_back(&proxy);
  }
  parts_ = std::move(parts);

  Vec3 middle = kZero;
  for (const Proxy* proxy : parts_) {
    // Centres 1 m and 3 m up average to 2 m, whatever the sizes of the parts. Without parts the
    // loop never divides, and the middle stays at the object's origin.
    middle += (proxy->bounds.center() - object().position()) / static_cast<float>(parts_.size());
  }
  centerOffset_ = component.centerOfMass_ ? *component.centerOfMass_ * object().scale()
                                          : Inverse(object().rotation()) * middle;
}

btTransform Body::PartPose(const Proxy& proxy) const {
  const Object& owner = proxy.object();
  if (&owner == &object()) {
    return ToBullet(proxy.collider.center() * owner.scale() - centerOffset_, kNoRotation);
  }
  const Pose pose = ObjectPose();
  return ToBullet(CenterAt(pose), pose.rotation)
      .inverseTimes(ToBullet(owner.TransformPoint(proxy.collider.center()), owner.rotation()));
}

void Body::Assemble() {
  FollowObject();
  // Has to come before the loop below, since PartPose subtracts the centre offset that is set
  // here.
  CollectParts();
  shape_ = std::make_unique<btCompoundShape>(false);
  for (Proxy* proxy : parts_) {
    proxy->movingBody = this;
    proxy->partIndex = shape_->getNumChildShapes();
    btCollisionShape* child = proxy->shape.solid.get();
    // A mesh is replaced by its convex hull, which hulls_ owns for as long as the compound points
    // at it.
    if (proxy->shape.tree) child = hulls_.emplace_back(proxy->shape.MakeHull()).get();
    child->setUserPointer(proxy);
    shape_->addChildShape(PartPose(*proxy), child);
  }
  const Vec3 size = BoundsOf(*shape_, btTransform::getIdentity()).size();
  innerRadius_ = 0.5f * std::min({size.x, size.y, size.z});

  const float mass = component.mass();
  btVector3 inertia;
  shape_->calculateLocalInertia(mass, inertia);
  // At 2 kg no axis gets less than 2 * 0.1 * 0.1 = 0.02 kg m².
  inertia.setMax(ToBullet(Vec3(mass * kLeastGyration * kLeastGyration)));
  rigid_ = std::make_unique<btRigidBody>(mass, nullptr, shape_.get(), inertia);
  rigid_->setUserPointer(this);
  // BeforeStep sets gravity body by body, so the world must not overwrite it when this one is
  // added.
  rigid_->setFlags(BT_DISABLE_WORLD_GRAVITY);
  rigid_->setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  rigid_->setCenterOfMassTransform(ToBullet(CenterAt(pose_), pose_.rotation));
  rigid_->setSleepingThresholds(kRestingSpeed, kRestingSpin);
  if (component.freezePosition()) rigid_->setLinearFactor(ToBullet(kZero));
  if (component.freezeRotation()) {
    // Bullet takes zero inertia to mean that nothing can turn the body. The world tensor was
    // worked out before this call, hence the update.
    rigid_->setMassProps(mass, ToBullet(kZero));
    rigid_->updateInertiaTensor();
    rigid_->setActivationState(DISABLE_DEACTIVATION);
  }
  Simulation::Get().AddRigid(*rigid_, !parts_.empty());
  vehicle_ = Vehicle::For(*this);
}

void Body::Dismantle() {
  if (!rigid_) return;
  // Joints and vehicle work on the rigid body, so they go first; the shapes that it points to go
  // after it.
  for (const Handle<RagdollJoint>& joint : joints) {
    if (joint) joint->Disconnect();
  }
  vehicle_.reset();
  Simulation::Get().RemoveRigid(*rigid_);
  for (Proxy* proxy : parts_) proxy->movingBody = nullptr;
  rigid_.reset();
  shape_.reset();
  hulls_.clear();
  parts_.clear();
}

void Body::FollowObject() {
  const Pose now = ObjectPose();
  if (now.position != shown_.position) {
    const Vec3 move = now.position - shown_.position;
    // A short move keeps an interpolated body's lead: with pose_ 5.0, previous_ 4.8 and shown_
    // 4.9, a move of 1 gives 6.0 and 5.8. A move of 2 m or more, or any move without
    // interpolation, puts both at the object.
    const bool blends = component.interpolate && Length(move) < kLongestWalk;
    pose_.position = blends ? pose_.position + move : now.position;
    previous_.position = blends ? previous_.position + move : now.position;
    teleported_ = true;
  }
  if (now.rotation != shown_.rotation) {
    pose_.rotation = previous_.rotation = now.rotation;
    teleported_ = true;
  }
  shown_ = now;
}

void Body::FollowParts() {
  for (Proxy* proxy : parts_) {
    if (&proxy->object() == &object()) continue;
    // A part that has left the hierarchy forces a rebuild. Dismantle empties parts_, so the loop
    // must end here.
    if (!proxy->object().IsInside(object())) return Dismantle();
    shape_->updateChildTransform(proxy->partIndex, PartPose(*proxy));
  }
}

void Body::BeforeStep() {
  FollowObject();
  // Comes before Assemble, because FollowParts may dismantle the body and the rest of the step
  // needs it.
  if (rigid_ && rigid_->isActive()) FollowParts();
  if (!rigid_) Assemble();
  if (std::exchange(teleported_, false)) {
    rigid_->setCenterOfMassTransform(ToBullet(CenterAt(pose_), pose_.rotation));
    Wake();
  }
  const btVector3 gravity = ToBullet(component.useGravity ? kGravity : kZero);
  // Wakes the body on a change alone; doing so in every step would never let it sleep.
  if (gravity != rigid_->getGravity()) {
    rigid_->setGravity(gravity);
    Wake();
  }
  if (vehicle_) vehicle_->BeforeStep();
  previous_ = pose_;
  if (!rigid_->isActive()) return;

  velocity = (velocity + std::exchange(pushLinear_, kZero)) * Remaining(component.drag);
  angularVelocity += std::exchange(pushAngular_, kZero);
  angularVelocity = ClampLength(angularVelocity * Remaining(component.angularDrag), kFastestSpin);
  if (component.freezePosition()) velocity = kZero;
  if (component.freezeRotation()) angularVelocity = kZero;
  rigid_->setLinearVelocity(ToBullet(velocity));
  rigid_->setAngularVelocity(ToBullet(angularVelocity));
}

void Body::ConnectJoints() {
  for (const Handle<RagdollJoint>& joint : joints) {
    if (joint) joint->Connect();
  }
}

void Body::EnlistNeighbours() {
  if (!rigid_ || !rigid_->isActive() || parts_.empty()) return;
  LayerMask mask = CollidingLayers(object().layer());
  // A part on another layer may collide with things that the body's own layer ignores.
  for (const Proxy* proxy : parts_) mask |= CollidingLayers(proxy->object().layer());
  const Bounds reach = Grown(bounds(), Vec3(0.1f));
  for (Proxy* proxy : Space::Get().Within(reach, mask, Triggers::Ignore)) {
    if (!proxy->movingBody) Simulation::Get().NeedObstacle(*proxy);
  }
}

void Body::AfterStep() {
  if (!rigid_) return;
  // Read before the sleep check, so a body that has just fallen asleep does not keep an outdated
  // velocity.
  velocity = FromBullet(rigid_->getLinearVelocity());
  angularVelocity = FromBullet(rigid_->getAngularVelocity());
  if (!rigid_->isActive()) return;
  if (vehicle_) vehicle_->AfterStep();
  const btTransform& transform = rigid_->getWorldTransform();
  if (!component.freezeRotation()) pose_.rotation = FromBullet(transform.getRotation());
  if (component.freezePosition()) return;
  // Uses the rotation set just above to step back from the centre of mass to the object's origin.
  pose_.position = FromBullet(transform.getOrigin()) - pose_.rotation * centerOffset_;
  StopAtThinWalls();
}

/// Bullet sweeps only single convex shapes, and ours are all compounds.
void Body::StopAtThinWalls() {
  const auto [from, to] = lastTravel();
  // With innerRadius_ 0.5, travel under 0.25 m in a step is left to Bullet's own contacts.
  if (parts_.empty() || Distance(from, to) < 0.5f * innerRadius_) return;
  const float radius = 0.9f * innerRadius_;
  const std::optional<RayHit> hit =
      CastFromBody(object(), from, to + Normalized(to - from) * radius);
  if (!hit) return;
  // For radius 0.45, a centre that ended 0.3 behind the surface has clearance -0.3 and is moved
  // 0.75 along the normal, to 0.45 in front.
  const float clearance = Dot(to - hit->point, hit->normal);
  if (clearance >= radius) return;
  pose_.position += hit->normal * (radius - clearance);
  // Makes the next BeforeStep send the corrected pose to Bullet.
  teleported_ = true;
}

void Body::Show(float share) {
  if (!awake()) return;
  if (!component.freezeRotation()) {
    object().SetRotation(share < 1.0f ? Lerp(previous_.rotation, pose_.rotation, share)
                                      : pose_.rotation);
  }
  if (!component.freezePosition()) {
    object().SetPosition(share < 1.0f ? Lerp(previous_.position, pose_.position, share)
                                      : pose_.position);
  }
  // Read back rather than copied, so that rounding in the setters is not taken for a direct move.
  shown_ = ObjectPose();
}

std::optional<RayHit> CastFromBody(const Object& body, Vec3 from, Vec3 to) {
  const Ray ray{from, Normalized(to - from)};
  if (ray.direction == kZero) return std::nullopt;
  std::vector<Proxy*> solids =
      Space::Get().Along(from, to, CollidingLayers(body.layer()), Triggers::Ignore);
  // Parts of assembled bodies and anything inside this body's own object are passed over, so the
  // ray meets neither itself nor other moving bodies.
  std::erase_if(solids, [&](const Proxy* proxy) {
    return proxy->movingBody || proxy->object().IsInside(body);
  });
  return NearestHit(solids,
                    [&](const Proxy& proxy) { return CastRay(ray, Distance(from, to), proxy); });
}

}  // namespace engine::physics
