#pragma once

#include "enemies/damage/HealthBar.h"
#include "enemies/damage/KillRecord.h"
#include "enemies/weapons/EnemyGun.h"
#include "engine/animation/Animator.h"
#include "foundation/state/Enumerations.h"

namespace game {

/// An enemy who never leaves his post: he turns to the player and fires while he sees him. It sits
/// on a child of the enemy's root.
class EmplacedEnemy : public Component, public EnemyGun, public KillRecord {
 public:
  enum class EnemyState { Idle, Attack, Dead };

  explicit EmplacedEnemy(EnemyDifficulty difficulty);

  /// The preset that an author gave him in a scene; the spawner leaves it.
  EnemyDifficulty enemyDifficulty;
  float shootRange = 30.0f;
  float rotationSpeed = 3.0f;
  float viewAngle = 360.0f;  ///< Also limits his turning, about world yaw 0.
  float hitPoints = 100.0f;
  float maxHealth = 200.0f;  ///< Of the health bar.
  Handle<Object> target;
  Handle<Animator> animator;
  Handle<Object> muzzle;
  Handle<HealthBar> healthBar;
  Handle<Object> gunnerBody;  ///< Stays as the corpse.
  Handle<Object> gunBody;
  Sound dieSound;

  EnemyState enemyState = EnemyState::Idle;
  bool isShooting = false;
  bool dead = false;  ///< From the killing blow on.

  void ApplyDamage(float amount, Vec3 attackDir, Vec3 attackerPos, bool isHeadShot);
  /// Counts the death and drops the body, once. It books no statistics.
  void Die();
  bool CanSeeTarget() const;
  bool PlayerInLineOfFire() const;

 protected:
  /// One shot with its tracer.
  void Shoot();
  void EndShot();
  void ShowMuzzle(bool shown);
  float DistanceToTarget() const;

 private:
  void Start() override;
  void Update() override;
  bool TargetInReach() const;
  void AttackStep();
  void TurnToTarget();

  virtual void StartShooting() = 0;
  virtual void DieStats() = 0;
  /// `ground` is what he stood on: a car, or null.
  virtual void LeaveGun(Object* ground) = 0;
  /// In every frame without a target to fire at.
  virtual void Rest() {}
  virtual bool MayChangePose() const { return true; }
};

/// Hooks for the animator states that lead into an aim: leaving one settles on the held pose.
class GunnerTransitionComplete final : public Component {
 public:
  void OnStateEnter();
  void OnStateExit();
};

}  // namespace game
