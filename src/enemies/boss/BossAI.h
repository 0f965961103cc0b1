#pragma once

#include "enemies/routes/RouteWalker.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace game {

/// The enemy leader, who only flees along his route. The mission fails if he reaches its end.
class BossAI final : public Component, public RouteWalker {
 public:
  enum class EnemyState { Idle, Patrol };

  Handle<Object> target;  ///< Whom he flees from: the player when unset.
  float runSpeed = 6.0f;
  float walkSpeed = 1.0f;
  float runDistance = 25.0f;
  Handle<Animator> objectWithAnims;

  EnemyState enemyState = EnemyState::Idle;
  float fleeSec = 0.0f;  ///< Seconds that he still runs because of a hit.

  void EnableFlee();
  void StartPatrol();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void PatrolStep();
  void ChooseGait();
  void PassWaypoint();
  void StandStill();

  Handle<NavAgent> agent_;
};

}  // namespace game
