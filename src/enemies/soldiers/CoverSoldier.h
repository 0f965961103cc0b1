#pragma once

#include "enemies/cover/CoverParent.h"
#include "enemies/soldiers/SoldierAI.h"
#include "foundation/state/Enumerations.h"

namespace game {

/// A soldier who runs to cover, hides, and pops up to fire bursts or a rocket. He takes one step
/// of his current state in each frame.
class CoverSoldier : public SoldierAI {
 public:
  enum class EnemyState { Idle, Attack, CoverMove, Cover, Shoot, CoverShoot, Patrol, StandWatch };
  /// How he stands at his post; only the authoring tools read it.
  enum class StaticType { standingShooter, sittingShooter, lyingShooter };

  CoverSoldier();

  EnemyState enemyState = EnemyState::Idle;
  /// The preset that an author gave him in a scene; the spawner leaves it.
  EnemyDifficulty enemyDifficulty = EnemyDifficulty::Cover1;
  StaticType staticEnemyType = StaticType::standingShooter;
  bool canTakeCover = true;
  /// Bursts each time he pops up; the upper bound is excluded.
  int minBurstsInCover = 1;
  int maxBurstsInCover = 3;
  float coverTime = 2.0f;            ///< Seconds hidden.
  float minCoverPercentage = 25.0f;  ///< Within this share of `shootRange` he seeks no cover.
  bool bazookaEnemy = false;
  Handle<Object> bazookaTip;  ///< The rocket, shown while the launcher is loaded.

  Vec3 aimTarget = kZero;
  Handle<CoverParent> coverPoint;
  Vec3 coverPosition = kZero;

  void SetTarget(std::string_view tag, bool enableAttack) override;
  void GoToAttack() override;
  void GoToIdle();
  void GoToCoverMove();
  void GoToCover();
  void GoToShoot();
  void GoToCoverShoot();
  /// With `lowerPos`, as seen from where he hides.
  bool CanSeeTarget(bool lowerPos);
  void DieStats() override;

  void ReactToHit() override;
  bool inFiringState() const override;
  Vec3 aimPoint() const override { return aimTarget; }

 protected:
  void Start() override;
  void Enter(EnemyState state, int statePose);
  bool NoticesTrouble();
  /// The step of the states Patrol and StandWatch.
  virtual void GuardStep() {}

 private:
  void Update() override;
  void IdleStep();
  void AttackStep();
  void CoverMoveStep();
  void CoverStep();
  void ShootStep();
  void CoverShootStep();

  bool TryCover();
  void ReleaseCover();
  void StandDown();
  bool TargetIsWrecked() const;
  bool TooNearForCover() const;
  /// True when the firing is over.
  bool FiringStep(float length);
  void FireRocket();

  /// The last spot that did not serve. It would be offered again at once, and he would never fire.
  Handle<CoverParent> exposedSpot_;
  float delay_ = 0.0f;       ///< Seconds since he began to aim.
  float wait_ = 0.0f;        ///< Seconds into the burst.
  float coverCount_ = 0.0f;  ///< Seconds hidden.
};

}  // namespace game
