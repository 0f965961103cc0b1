/*
 * Drives the cover soldier as a state machine: Update runs one step of the current state, and the
 * GoTo methods change state and pose through Enter, so a step that switches leaves the new state
 * to the next frame. The steps share one way of looking, CanSeeTarget, which also leaves
 * `aimTarget` on the point it found clear. They use `target` unchecked, because Update returns
 * before them when there is none.
 */
#include "enemies/soldiers/CoverSoldier.h"

#include "enemies/Battlefield.h"
#include "enemies/soldiers/SoldierPose.h"
#include "enemies/vehicles/CarDamage.h"
#include "enemies/weapons/NPCAttack.h"
#include "missions/bombs/TargetScript.h"
#include "missions/objectives/ObjectivesManager.h"

namespace game {
namespace {

/// A player behind low cover may still show this much above his middle.
constexpr float kPeekHeight = 0.5f;

}  // namespace

CoverSoldier::CoverSoldier() {
  shootDurationMin = 0.8f;
  shootDurationMax = 1.7f;
  delayShootTime = 0.2f;
}

void CoverSoldier::Start() {
  if (!target && targetPlayer) {
    target = FindPlayer();
  } else {
    AdoptTarget(targetTag);
  }
  PrepareForTarget();
  if (target) aimTarget = target->position();
}

void CoverSoldier::Update() {
  if (dead) return;
  TrackReachablePosition();
  if (MissionFailed()) Halt();
  if (!target) {
    // Without this check he would be halted and posed anew in each frame without a target.
    if (enemyState != EnemyState::Idle) StandDown();
    return;
  }
  switch (enemyState) {
    case EnemyState::Idle:
      return IdleStep();
    case EnemyState::Attack:
      return AttackStep();
    case EnemyState::CoverMove:
      return CoverMoveStep();
    case EnemyState::Cover:
      return CoverStep();
    case EnemyState::Shoot:
      return ShootStep();
    case EnemyState::CoverShoot:
      return CoverShootStep();
    case EnemyState::Patrol:
    case EnemyState::StandWatch:
      return GuardStep();
  }
}

void CoverSoldier::SetTarget(std::string_view tag, bool enableAttack) {
  if (!AdoptTarget(tag)) return;
  aimTarget = target->position();
  if (enableAttack) GoToAttack();
}

void CoverSoldier::Enter(EnemyState state, int statePose) {
  // On patrol he walks with his controller, and the agent would hold him back.
  if (agent_) agent_->SetEnabled(state != EnemyState::Patrol);
  enemyState = state;
  SetPose(statePose);
}

void CoverSoldier::GoToAttack() { Enter(EnemyState::Attack, pose::kRun); }
void CoverSoldier::GoToIdle() { Enter(EnemyState::Idle, pose::kStand); }
void CoverSoldier::GoToCoverMove() { Enter(EnemyState::CoverMove, pose::kRun); }

void CoverSoldier::GoToCover() {
  Enter(EnemyState::Cover, pose::kCrouch);
  coverCount_ = 0.0f;
  if (gun_) gun_->DisableShootBurst();
}

void CoverSoldier::GoToShoot() {
  Enter(EnemyState::Shoot, pose::kAim);
  // With the delay at zero he first aims for `delayShootTime`; the same holds when he pops up from
  // cover.
  delay_ = 0.0f;
  inShoot = false;
}

void CoverSoldier::GoToCoverShoot() {
  Enter(EnemyState::CoverShoot, pose::kCrouch);
  delay_ = 0.0f;
  inShoot = false;
}

void CoverSoldier::StandDown() {
  Halt();
  GoToIdle();
}

bool CoverSoldier::CanSeeTarget(bool lowerPos) {
  // Taken before the gain below, so what he hears widens the next look, not this one.
  const float range = attackRange;
  if (HearsPlayer()) attackRange *= kRangeGainOnHearing;
  if (!target || DistanceToTarget() > range) return ConfirmSighting(false);

  const Vec3 from = lowerPos ? coverPosition : eye();
  const auto aimsAt = [&](Vec3 point) {
    if (physics::Linecast(from, point, kSightBlockers)) return false;
    aimTarget = point;
    return true;
  };
  const Vec3 middle = target->position();
  // The raised point is tried only for a player, and only if his middle is hidden. When neither is
  // clear, `aimTarget` keeps its last value.
  return ConfirmSighting(aimsAt(middle) ||
                         (targetTag == tags::kPlayer && aimsAt(middle + kUp * kPeekHeight)));
}

bool CoverSoldier::NoticesTrouble() {
  return SearchIsDue() && (CanSeeTarget(false) || GrenadeDetected());
}

// Needs a target. A TargetScript decides alone, and CarDamage counts only where there is none; a
// health of 0.5 is wrecked for the first but not for the second.
bool CoverSoldier::TargetIsWrecked() const {
  if (targetTag != tags::kTarget) return false;
  if (const auto* goal = target->Get<TargetScript>())
    return goal->health < 1.0f || !goal->enabled();
  const auto* car = target->Get<CarDamage>();
  return car && car->Health <= 0.0f;
}

void CoverSoldier::ReactToHit() {
  // In any other state he carries on, so a hit does not drag him out of cover.
  if (enemyState == EnemyState::Idle) GoToAttack();
  attackRange *= kRangeGainOnHit;
}

bool CoverSoldier::inFiringState() const {
  return enemyState == EnemyState::Shoot || enemyState == EnemyState::CoverShoot;
}

void CoverSoldier::DieStats() {
  // Keeps a second call from counting the same bazooka soldier twice.
  if (dead) return;
  SoldierAI::DieStats();
  ReleaseCover();
  if (bazookaEnemy && MissionIs(AllMissions::k_SeaPortEnemyBazookas)) {
    CountObjectiveKill("Bazooka Enemies Killed", &ObjectivesManager::bazookasDied,
                       &ObjectivesManager::bazookas);
  }
}

}  // namespace game
