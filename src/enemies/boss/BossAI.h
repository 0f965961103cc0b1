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
  float rotationSpeed = 5.0f;
  Handle<Object> shootPointObject;  ///< His eye.
  Handle<Animator> objectWithAnims;

  EnemyState enemyState = EnemyState::Idle;
  float fleeSec = 0.0f;  ///< Seconds that he still runs because of a hit.

  void EnableFlee();
  void StartPatrol();
  bool CanSeeTarget() const;
  /// One step without the navigation mesh; true when he is there.
  bool MoveTowards(Vec3 position);

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void PatrolStep();
  void ChooseGait();
  void PassWaypoint();
  void StandStill();
  void SetPose(int state);
  float speedAmt() const { return walkOnPatrol ? walkSpeed : runSpeed; }

  Handle<NavAgent> agent_;
};

}  // namespace game
