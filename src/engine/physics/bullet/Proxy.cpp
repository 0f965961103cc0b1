/*
 * Keeps a collider's Bullet shape, pose and bounds in step with its object. Enter finds the body
 * and refreshes before Space stores the bounds; later calls to Refresh rebuild only what changed.
 * A new shape or body first goes through Withdraw, which dismantles what was built on the old one.
 */
#include "engine/physics/bullet/Proxy.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/physics/bullet/Space.h"

namespace engine::physics {
namespace {

std::uint64_t nextSerial = 0;

}  // namespace

Proxy::Proxy(Collider& owner) : collider(owner), serial(nextSerial++) {
  solid.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  solid.setActivationState(ISLAND_SLEEPING);
  solid.setUserPointer(this);
}

void Proxy::Enter() {
  isCharacter = dynamic_cast<CharacterController*>(&collider) != nullptr;
  FindBody();
  Refresh();
  Space::Get().Add(*this);
}

void Proxy::Leave() {
  Withdraw();
  Space::Get().Remove(*this);
  // Bodies that slept on this solid collider would otherwise stay asleep in mid-air.
  if (!collider.isTrigger() && !raisesTriggers()) Simulation::Get().WakeBodiesIn(bounds);
}

void Proxy::Refresh() {
  const Object& owner = object();
  if (owner.parent() != parent_) FindBody();
  // A change of 0.001 on one axis squares to 1e-6 and rebuilds the shape.
  if (shape.solid && SqrLength(owner.scale() - scale_) > 1e-8f) Discard();
  if (!shape.solid) {
    scale_ = owner.scale();
    shape = collider.MakeShape(scale_);
    shape.solid->setUserPointer(this);
    solid.setCollisionShape(shape.solid.get());
  }
  solid.setWorldTransform(ToBullet(owner.TransformPoint(collider.center()), owner.rotation()));
  bounds = BoundsOf(*shape.solid, pose());
}

void Proxy::Discard() {
  // Bullet must let go of the shape before it is freed.
  Withdraw();
  shape.solid.reset();
}

void Proxy::FindBody() {
  parent_ = object().parent();
  RigidBody* body = collider.attachedBody();
  if (attachedBody != body) Withdraw();
  attachedBody = body;
  if (body && !movingBody) body->simulated().Dismantle();
}

void Proxy::Withdraw() {
  if (movingBody) movingBody->Dismantle();
  if (attachedBody) attachedBody->simulated().Dismantle();
  if (inSimulation()) Simulation::Get().RemoveObstacle(*this);
}

}  // namespace engine::physics
