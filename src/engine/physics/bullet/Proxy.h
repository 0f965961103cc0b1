#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/Object.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Shape.h"

struct btDbvtNode;

namespace engine::physics {

/// A collider as physics knows it: its shape, and its pose when that was last asked for.
class Proxy {
 public:
  explicit Proxy(Collider& owner);

  Collider& collider;
  const std::uint64_t serial;  ///< Gives colliders an order that is the same in every run.
  Shape shape;
  btCollisionObject solid;  ///< Holds the pose, and stands in the simulation as an obstacle.
  Bounds bounds;

  Handle<RigidBody> attachedBody;
  bool isCharacter = false;
  Body* movingBody = nullptr;  ///< Set while it is a part of a body that physics moves.
  int partIndex = 0;           ///< In that body.

  // The Space's and the Simulation's bookkeeping.
  btDbvtNode* leaf = nullptr;
  int movedList = -1;
  int lastNeededStep = 0;

  Object& object() const { return collider.object(); }
  LayerMask layerBit() const { return LayerMask{1} << object().layer(); }
  const btTransform& pose() const { return solid.getWorldTransform(); }
  bool inSimulation() const { return solid.getBroadphaseHandle() != nullptr; }
  bool raisesTriggers() const { return isCharacter || attachedBody; }

  void Enter();
  void Leave();
  /// Catches up with the object's pose, scale and parent.
  void Refresh();
  /// Drops the shape, which the next Refresh makes anew.
  void Discard();
  void FindBody();

 private:
  void Withdraw();

  Vec3 scale_ = kOne;
  const Object* parent_ = nullptr;
};

}  // namespace engine::physics
