/*
 * Compares what touches in this step with what touched in the step before, and sends the
 * difference to the objects as enter, stay and exit messages. Contacts are read from Bullet's
 * manifolds, while trigger visits come from overlap tests against nearby colliders. In both
 * classes Gather moves the current set to `before_` and fills `now_` afresh, and Send compares the
 * two. So the two calls must alternate, Gather first.
 */
#include "engine/physics/bullet/Messages.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Narrow.h"
#include "engine/physics/bullet/Space.h"

namespace engine::physics {
namespace {

/// Colliders this near each other count as touching.
constexpr float kContactGap = 0.015f;

bool Present(const Handle<Collider>& collider) { return collider && collider->running(); }

bool Awake(const Collider& collider) {
  const RigidBody* body = collider.proxy().attachedBody.get();
  return body && body->simulated().awake();
}

Vec3 VelocityOf(const Proxy& proxy) {
  return proxy.movingBody ? proxy.movingBody->velocity : kZero;
}

// A static object carries its Proxy as user pointer, any other its Body, where the contact's part
// id picks the collider.
const Proxy& Touching(const btCollisionObject& object, int part) {
  if (object.isStaticObject()) return *static_cast<const Proxy*>(object.getUserPointer());
  return static_cast<const Body*>(object.getUserPointer())->part(part);
}

/// To the collider's object, and to that of its body.
template <class Listener, class Param, class Arg>
void Tell(const Collider& collider, void (Listener::*message)(Param), Arg& argument) {
  Object& object = collider.object();
  const RigidBody* body = collider.proxy().attachedBody.get();
  object.Send(message, argument);
  // A collider on the same object as its body gets the message once, not twice.
  if (body && &body->object() != &object) body->object().Send(message, argument);
}

bool Overlaps(Proxy& trigger, Proxy& other) {
  const auto convex = [](const Proxy& proxy) {
    return proxy.shape.tree ? nullptr : static_cast<const btConvexShape*>(proxy.shape.solid.get());
  };
  // Touches needs a convex shape on one side, so the roles swap when the trigger is a tree. Two
  // trees never overlap here.
  if (convex(trigger)) return Touches(*convex(trigger), trigger.pose(), other);
  return convex(other) && Touches(*convex(other), other.pose(), trigger);
}

}  // namespace

void ContactMessages::Gather(btDispatcher& dispatcher) {
  before_ = std::exchange(now_, {});
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    // Pairs at rest are skipped here; Send carries them over.
    if (!manifold.getBody0()->isActive() && !manifold.getBody1()->isActive()) continue;
    for (int c = 0; c < manifold.getNumContacts(); ++c) {
      const btManifoldPoint& point = manifold.getContactPoint(c);
      // A wider gap still counts if the solver pushed there: 0.03 apart with no impulse is
      // dropped, with an impulse it is kept.
      if (point.getDistance() > kContactGap && point.getAppliedImpulse() <= 0.0f) continue;
      Add(Touching(*manifold.getBody0(), point.m_partId0),
          Touching(*manifold.getBody1(), point.m_partId1),
          {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)},
          point.getAppliedImpulse());
    }
  }
}

void ContactMessages::Add(const Proxy& first, const Proxy& second, ContactPoint contact,
                          float impulse) {
  // Bullet may report a pair either way round. The lower serial goes first, so that serials 7 and
  // 3 always share the key (3, 7); the normal turns with the swap.
  if (first.serial > second.serial) {
    return Add(second, first, {contact.point, -contact.normal}, impulse);
  }
  Pair& pair = now_[{first.serial, second.serial}];
  pair.first = first.collider;
  pair.second = second.collider;
  pair.contacts.push_back(contact);
  pair.relativeVelocity = VelocityOf(second) - VelocityOf(first);
  // Bullet's normal points from the second collider to the first, so this adds up the push that
  // the first one received.
  pair.impulse += contact.normal * impulse;
}

void ContactMessages::Send() {
  for (const auto& [key, pair] : now_) {
    Deliver(pair, before_.contains(key) ? &ContactListener::OnCollisionStay
                                        : &ContactListener::OnCollisionEnter);
  }
  for (const auto& [key, pair] : before_) {
    // If either collider is gone or has stopped running, the pair ends without an exit message.
    if (now_.contains(key) || !Present(pair.first) || !Present(pair.second)) continue;
    if (Awake(*pair.first) || Awake(*pair.second)) {
      Deliver({pair.first, pair.second}, &ContactListener::OnCollisionExit);
    } else {
      // Two sleeping colliders still touch although Gather skipped them. Kept without contacts,
      // the pair gets no exit now and no second enter on waking.
      now_.emplace(key, Pair{pair.first, pair.second});
    }
  }
}

void ContactMessages::Deliver(const Pair& pair,
                              void (ContactListener::*message)(const Collision&)) {
  if (!Present(pair.first) || !Present(pair.second)) return;
  const Collision seen{*pair.first, *pair.second, pair.contacts, pair.relativeVelocity,
                       pair.impulse};
  // The other side sees the same contacts with velocity, impulse and normals reversed.
  Collision mirrored{*pair.second, *pair.first, pair.contacts, -pair.relativeVelocity,
                     -pair.impulse};
  for (ContactPoint& contact : mirrored.contacts) contact.normal = -contact.normal;
  Tell(seen.own, message, seen);
  Tell(mirrored.own, message, mirrored);
}

void TriggerMessages::Gather() {
  before_ = std::exchange(now_, {});
  for (Proxy* trigger : Space::Get().triggers()) GatherVisitors(*trigger);
}

void TriggerMessages::GatherVisitors(Proxy& trigger) {
  const auto add = [&](Collider& visitor) {
    const Visit visit{trigger.collider, visitor};
    // An object with several colliders counts as one visitor, represented by the first that is
    // found.
    if (!Holds(now_, visit)) now_.push_back(visit);
  };
  Space::Get().CatchUp(trigger.layerBit());
  const RigidBody* body = trigger.attachedBody.get();
  const LayerMask mask = CollidingLayers(trigger.object().layer());
  for (Proxy* other : Space::Get().Within(trigger.bounds, mask, Triggers::Ignore)) {
    // A trigger on a body takes all but that body's own colliders; one without a body takes only
    // those that raise triggers.
    if (body ? other->attachedBody == body : !other->raisesTriggers()) continue;
    if (Overlaps(trigger, *other)) add(other->collider);
  }
  // A fast trigger, such as a rocket, can cross a wall between two steps.
  if (!Awake(trigger.collider)) return;
  // Awake has returned true, so `body` is not null here.
  const auto [from, to] = body->simulated().lastTravel();
  // A move shorter than the trigger's box is high needs no cast: a box 0.2 high that went 0.5 gets
  // one.
  if (Distance(from, to) < trigger.bounds.size().y) return;
  if (const auto hit = CastFromBody(body->object(), from, to)) add(*hit->collider);
}

bool TriggerMessages::Holds(const std::vector<Visit>& visits, const Visit& visit) {
  return std::ranges::any_of(visits, [&](const Visit& known) {
    return known.trigger == visit.trigger && known.visitor &&
           &known.visitor->object() == &visit.visitor->object();
  });
}

void TriggerMessages::Send() {
  for (const Visit& visit : now_) {
    Deliver(visit, Holds(before_, visit) ? &TriggerListener::OnTriggerStay
                                         : &TriggerListener::OnTriggerEnter);
  }
  for (const Visit& visit : before_) {
    // The null check must come first, since Holds dereferences the visitor.
    if (visit.visitor && !Holds(now_, visit)) Deliver(visit, &TriggerListener::OnTriggerExit);
  }
}

void TriggerMessages::Deliver(const Visit& visit, void (TriggerListener::*message)(Collider&)) {
  if (!Present(visit.trigger) || !Present(visit.visitor)) return;
  Tell(*visit.trigger, message, *visit.visitor);
  Tell(*visit.visitor, message, *visit.trigger);
}

}  // namespace engine::physics
