/*
 * Builds a lift, a sliding platform, a fruit on a body without gravity, and box trigger zones. The
 * lift and the platform share one kind of deck and are given marker objects to travel to, which
 * are children of the parent and not of the deck, so they stay put while the deck moves.
 */
#include "content/prefabs/props/MovingProps.h"

#include "enemies/props/AppleFall.h"
#include "enemies/props/Movers.h"
#include "enemies/props/Zones.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Model.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"

namespace game {
namespace {

constexpr Vec3 kDeckSize{2.4f, 0.2f, 2.4f};
constexpr float kDeckSpeed = 0.025f;

/// Its origin is the middle of its top.
Object& AddDeck(Object& parent, std::string name, Vec3 position) {
  Object& deck = parent.AddChild(std::move(name), position);
  deck.SetLayer(layers::kMovingPlatform).SetTag(tags::kMetal).Add<Model>("Props/LiftDeck");
  deck.Add<BoxCollider>(kDeckSize, kDown * (0.5f * kDeckSize.y));
  return deck;
}

}  // namespace

Object& BuildLift(Object& parent, Vec3 top, float drop) {
  Object& deck = AddDeck(parent, "Lift", top);
  auto& lift = deck.Add<MovingElevator>();
  lift.pointB = parent.AddChild("LiftBottom", top + kDown * drop);
  lift.speed = kDeckSpeed;
  // The crush zone is a child of the deck and travels with it. It spans 0.35 to 0.55 below the
  // deck's top, clear of the 0.2 thick deck, and is 0.8 narrower, so brushing past the edge does
  // not count.
  BuildZone(deck, kDown * 0.45f, {1.6f, 0.2f, 1.6f}).Add<ElevatorCrushCollider>().squishSnd =
      "Sounds/World/Break";
  return deck;
}

Object& BuildSlidingPlatform(Object& parent, Vec3 start, float reach) {
  Object& deck = AddDeck(parent, "Platform", start);
  auto& platform = deck.Add<MovingPlatform>();
  platform.pointA = parent.AddChild("PlatformStart", start);
  // The reach applies to each axis: 3 gives an offset of (-3, 0, 3), a path of about 4.24.
  platform.pointB = parent.AddChild("PlatformEnd", start + (kForward - kRight) * reach);
  platform.speed = kDeckSpeed;
  return deck;
}

Object& BuildHangingFruit(Object& parent, Vec3 position) {
  Object& fruit = parent.AddChild("Fruit", position).SetLayer(layers::kReactiveProp);
  fruit.Add<Model>("Props/Fruit");
  fruit.Add<SphereCollider>(0.12f).bounciness = 0.3f;
  auto& body = fruit.Add<RigidBody>(4.0f);
  body.useGravity = false;
  body.angularDrag = 3.0f;
  fruit.Add<AudioSource>("Sounds/World/TargetHit").positioned = true;
  fruit.Add<AppleFall>();
  return fruit;
}

Object& BuildZone(Object& parent, Vec3 center, Vec3 size) {
  Object& zone = parent.AddChild("Zone", center).SetLayer(layers::kIgnoreRays);
  zone.Add<BoxCollider>(size).SetTrigger();
  return zone;
}

}  // namespace game
