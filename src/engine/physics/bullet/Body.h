#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Proxy.h"

class btCompoundShape;
class btRigidBody;

namespace engine {
class RagdollJoint;
}

namespace engine::physics {

class Vehicle;

/// The moving side of a RigidBody. Bullet's body exists only while physics moves it, and is
/// assembled anew whenever its colliders or settings change.
class Body {
 public:
  explicit Body(RigidBody& owner);
  ~Body();

  RigidBody& component;
  Vec3 velocity = kZero;
  Vec3 angularVelocity = kZero;
  std::vector<Handle<RagdollJoint>> joints;  ///< Its own, and those that are pinned to it.

  /// Null while it is not assembled.
  btRigidBody* rigid() const { return rigid_.get(); }
  Proxy& part(int index) const { return *parts_[index]; }
  bool awake() const;
  /// From the object's origin, along its axes, in metres.
  Vec3 centerOffset() const { return centerOffset_; }
  Vec3 centerOfMass();
  /// How far the simulated body is ahead of its interpolated object.
  Vec3 Lead();
  /// The line that its centre travelled in the last step.
  std::pair<Vec3, Vec3> lastTravel() const;
  Bounds bounds() const;

  /// Joins or leaves the simulation, as the component's state asks.
  void SetMoving(bool moving);
  void Dismantle();
  void Wake();
  /// Velocity and angular velocity to add at the next step.
  void Push(Vec3 linear, Vec3 angular);
  Vec3 SpinFromImpulse(Vec3 angularImpulse);

  /// Takes over whatever move the game has made with the object.
  void FollowObject();
  void BeforeStep();
  void ConnectJoints();
  void EnlistNeighbours();
  void AfterStep();
  /// Poses the object, `share` of the way through the last step.
  void Show(float share);

 private:
  struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
  };

  Object& object() const { return component.object(); }
  Pose ObjectPose() const { return {object().position(), object().rotation()}; }
  Vec3 CenterAt(const Pose& pose) const { return pose.position + pose.rotation * centerOffset_; }
  void FollowParts();
  void Assemble();
  void CollectParts();
  btTransform PartPose(const Proxy& proxy) const;
  void StopAtThinWalls();

  bool moving_ = false;
  bool teleported_ = false;
  Pose pose_;      ///< Of the object, as simulated.
  Pose previous_;  ///< One step earlier.
  Pose shown_;     ///< As we last left the object; any difference is the game's doing.
  Vec3 centerOffset_ = kZero;
  Vec3 pushLinear_ = kZero;
  Vec3 pushAngular_ = kZero;
  float innerRadius_ = 0.0f;

  std::vector<Proxy*> parts_;
  std::vector<std::unique_ptr<btCollisionShape>> hulls_;
  std::unique_ptr<btCompoundShape> shape_;
  std::unique_ptr<btRigidBody> rigid_;
  std::unique_ptr<Vehicle> vehicle_;
};

/// The nearest solid that blocks a body along a line, leaving out other moving bodies.
std::optional<RayHit> CastFromBody(const Object& body, Vec3 from, Vec3 to);

}  // namespace engine::physics
