#pragma once

#include "enemies/vehicles/RouteJeep.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace game {

/// The jeep that the player covers as a sniper. Its arrival brings out the enemy.
class JeepMove final : public RouteJeep {
 public:
  float timeTillStop = 5.0f;  ///< Its speed, in metres a second.
  Handle<Object> canvas;      ///< Shown from its arrival until the enemy is beaten.
  Handle<Collider> cube;      ///< What the enemy can hit, once it has arrived.
  Handle<Animator> animator;
  Event<> onWrecked;

 private:
  void Awake() override;
  void Update() override;
  void Arrive();
  void Wait();

  bool wrecked_ = false;
};

}  // namespace game
