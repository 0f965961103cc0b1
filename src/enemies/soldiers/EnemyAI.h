#pragma once

#include "enemies/routes/RouteWalker.h"
#include "enemies/soldiers/SoldierAI.h"
#include "engine/physics/CharacterController.h"

namespace game {

/// The ordinary soldier: he watches or patrols, then chases his target and fires in the open.
/// Static, stealth and suicide soldiers are variants of him.
class EnemyAI final : public SoldierAI, public RouteWalker, public ControllerListener {
 public:
  enum class EnemyState { Idle, Attack, LookAround, Shoot, Patrol, SuicideAttack };

  EnemyState enemyState = EnemyState::Idle;
  std::string enemyDifficulty;
  bool isStealthMode = false;
  bool isSuicideBomber = false;
  float suicideTimer = 3.0f;  ///< Seconds of final run before he blows up anyway.
  float pushPower = 5.0f;
  float randomSpawnChance = 1.0f;
  bool pursueTarget = false;  ///< Chases the player's lean pivot, until the next sighting.

  /// Every soldier of this kind in play.
  static std::vector<EnemyAI*> All();
  /// Those not yet fighting look around, if within that share of their own `deathRange`.
  static void AlertAround(Vec3 point, float rangeShare = 1.0f);

  void SetTarget(std::string_view tag, bool enableAttack) override;
  void GoToAttack() override;
  void LookingAround();
  void StateNone();
  bool CanSeeTarget();

  void ReactToHit() override;
  void JoinFight() override;
  bool inFiringState() const override { return enemyState == EnemyState::Attack; }
  Vec3 aimPoint() const override;
  void OnControllerHit(const ControllerHit& hit) override;

 private:
  void Start() override;
  void Update() override;
  void DecaySightRange();
  void WarnOfBomber() const;
  bool alive() const;
  bool fighting() const;
  bool HasClearLine();

  Routine StandWatch();
  Routine LookAround();
  Routine Patrol();
  void GoToWatch(int standingPose);
  void GoToPatrol();
  bool NoticesTrouble();
  Routine Engage();

  /// Every order to attack starts one more of these, beside those that already run.
  Routine AttackPlayer();
  Routine CloseInAndFire();
  Routine WatchInstead();
  Routine Shoot();
  Routine SuicideAttack();
  void StartAttack();
  void StartFinalRun();
  void UpdateChaseDestination();
  void KeepTargetInSight();
  void Chase();
  void GiveUp(int standingPose);
  void Detonate();

  /// His routines can be many, so they share one look in each frame.
  struct SightLine {
    int frame = -1;
    Handle<Object> to;
    bool clear = false;
  };

  SightLine sightLine_;
  bool ready_ = false;  ///< Start has run.
  bool heardPlayer_ = false;
  float minAttackRange_ = 0.0f;
  float timeout_ = 3.0f;  ///< Seconds that a bomber runs on with his target out of sight.
  int patrolCount_ = 0;
  bool attackOrdered_ = false;  ///< Before the start.
};

}  // namespace game
