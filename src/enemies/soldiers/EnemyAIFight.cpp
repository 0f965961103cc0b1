// How an ordinary soldier fights: the chase, the bursts and a bomber's final run.
#include "enemies/Battlefield.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/routes/Steps.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/soldiers/SoldierPose.h"
#include "missions/GUIManagerInGame.h"
#include "player/body/FPSRigidBodyWalker.h"

namespace game {
namespace {

constexpr float kChaseTimeout = 3.0f;

Routine TwoFrames() {
  co_await NextFrame();
  co_await NextFrame();
}

}  // namespace

void EnemyAI::UpdateChaseDestination() {
  // A static soldier leaves the agent alone but still learns where the target is. On a partial
  // path only the agent gets the new position.
  const NavPath::Status reach =
      isStaticEnemy ? NavPath::Status::Invalid : Reach(target->position());
  if (reach != NavPath::Status::Invalid) agent()->SetDestination(target->position());
  if (reach != NavPath::Status::Partial) lastVisiblePlayerPosition_ = target->position();
  const auto* walker = pursueTarget ? target->Get<FPSRigidBodyWalker>() : nullptr;
  if (walker && walker->leanObj) lastVisiblePlayerPosition_ = walker->leanObj->position();
}

void EnemyAI::KeepTargetInSight() {
  UpdateChaseDestination();
  lastVisiblePlayerPosition_.y -= kChaseDrop;
  // Only SuicideAttack runs this down, so a rifleman goes on chasing however long his target stays
  // hidden.
  timeout_ = kChaseTimeout;
}

void EnemyAI::Chase() {
  if (isStaticEnemy) return;
  RunTo(lastVisiblePlayerPosition_);
  // A bomber keeps the pose of his final run.
  if (enemyState != EnemyState::SuicideAttack && runSpeed > walkSpeed) SetPose(pose::kRun);
}

void EnemyAI::GiveUp(int standingPose) {
  Halt();
  GoToWatch(standingPose);
}

Routine EnemyAI::WatchInstead() {
  enemyState = EnemyState::Idle;
  SetPose(pose::kStand);
  // The attack loop that waits here rests until the state is no longer Idle. A new sighting
  // meanwhile runs a fight of its own inside StandWatch.
  co_await StandWatch();
}

// Each pass is one look and one reaction, until he dies, gives up or starts the final run. The
// last two start another routine to take over, so this one has to end with them.
Routine EnemyAI::AttackPlayer() {
  while (alive()) {
    if (MissionFailed()) co_await WatchInstead();
    const bool seen = CanSeeTarget();
    if (!target || (!seen && timeout_ <= 0.0f)) co_return GiveUp(pose::kGiveUp);
    if (seen && TargetIsDeadPlayer()) co_return GiveUp(pose::kStand);

    if (!seen && isStaticEnemy && !isStealthMode) {
      co_await WatchInstead();
    } else if (!seen) {
      UpdateChaseDestination();
      Chase();
      co_await NextFrame();
    } else if (isSuicideBomber && !isStaticEnemy && DistanceToTarget() <= dontComeCloserRange) {
      co_return StartFinalRun();
    } else {
      co_await CloseInAndFire();
    }
    // CloseInAndFire can finish without waiting, and the loop would then never yield.
    co_await NextFrame();
  }
}

Routine EnemyAI::CloseInAndFire() {
  KeepTargetInSight();
  enemyState = EnemyState::Attack;
  const float distance = DistanceToTarget();
  if (isStaticEnemy || distance <= dontComeCloserRange) {
    RotateTowards(target->position());
  } else {
    Chase();
  }
  if (isStaticEnemy && distance > shootRange) {
    co_await WatchInstead();
  } else if (!isSuicideBomber && distance < shootRange && FacesTarget()) {
    RotateTowards(target->position());
    co_await Shoot();
  }
}

Routine EnemyAI::Shoot() {
  TakeAimPose();
  Halt();
  co_await Seconds(delayShootTime);
  // Drawn once, so that the fire and the wait last equally long.
  const float burst = random::Range(shootDurationMin, shootDurationMax);
  OpenFire(burst);
  co_await Seconds(burst);
  CeaseFire();
}

void EnemyAI::StartFinalRun() {
  KeepTargetInSight();
  enemyState = EnemyState::SuicideAttack;
  SetPose(pose::kSuicideRun);
  // A run already under way would otherwise keep its own countdown beside the new one.
  Stop(&EnemyAI::SuicideAttack);
  Run(&EnemyAI::SuicideAttack);
}

Routine EnemyAI::SuicideAttack() {
  float countdown = suicideTimer;
  while (enemyState == EnemyState::SuicideAttack && isSuicideBomber && alive()) {
    const bool seen = CanSeeTarget();
    if (!target || (seen ? TargetIsDeadPlayer() : timeout_ <= 0.0f))
      co_return GiveUp(pose::kGiveUp);
    // Out of sight, `timeout_` runs down and `countdown` rests, so hiding puts off the timed
    // blast.
    if (!seen) {
      RunTo(target->position());
      timeout_ -= time::Delta();
      co_await TwoFrames();
      continue;
    }
    KeepTargetInSight();
    if (countdown <= 0.0f || DistanceToTarget() <= shootRange) co_return Detonate();
    if (agent()) {
      // He halts at the very distance at which the check above sets him off.
      agent()->stoppingDistance = shootRange;
      Chase();
    } else {
      StepTowards(object(), lastVisiblePlayerPosition_, runSpeed, rotationSpeed);
    }
    countdown -= time::Delta();
    co_await NextFrame();
  }
}

void EnemyAI::Detonate() {
  if (auto* damage = object().Get<CharacterDamage>()) {
    damage->ApplyDamage(kSelfDetonationDamage, kZero, kZero, false);
  }
  if (GUIManagerInGame::instance) GUIManagerInGame::instance->EnableSuicideWarning(false);
}

}  // namespace game
