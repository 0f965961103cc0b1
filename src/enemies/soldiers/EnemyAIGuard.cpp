// What an ordinary soldier does until he fights: watching, looking around and patrolling.
#include "enemies/Battlefield.h"
#include "enemies/routes/Steps.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/soldiers/SoldierPose.h"

namespace game {
namespace {

constexpr float kReactionTime = 0.25f;
constexpr float kLookingTime = 1.75f;
constexpr float kRangeGainOnLooking = 1.75f;
constexpr float kWaypointPause = 1.0f;

}  // namespace

void EnemyAI::GoToWatch(int standingPose) {
  // The state has to be Idle for StandWatch, whose loop ends at once in any other.
  enemyState = EnemyState::Idle;
  SetPose(standingPose);
  Run(&EnemyAI::StandWatch);
}

void EnemyAI::GoToPatrol() {
  enemyState = EnemyState::Patrol;
  SetPose(pose::AnyWalk());
  Run(&EnemyAI::Patrol);
}

bool EnemyAI::NoticesTrouble() {
  if (MissionFailed() || TargetIsDeadPlayer()) return false;
  // A constant watcher looks on every call, but only within `shootRange` and without heed to
  // grenades; the others wait until a search is due.
  if (WatchesConstantly()) return DistanceToTarget() < shootRange && CanSeeTarget();
  return SearchIsDue() && (CanSeeTarget() || GrenadeDetected());
}

Routine EnemyAI::Engage() {
  FallBackIfUnreachable();
  enemyState = EnemyState::Attack;
  // The caller's loop rests until the fight is over, then goes by the state it left.
  co_await AttackPlayer();
}

Routine EnemyAI::StandWatch() {
  while (enemyState == EnemyState::Idle) {
    if (MissionFailed()) Halt();
    // While he is falling he looks for nobody.
    if (!Falls(object()) && NoticesTrouble()) co_await Engage();
    co_await NextPhysicsStep();
  }
}

Routine EnemyAI::LookAround() {
  if (isSuicideBomber && CanSeeTarget()) {
    FallBackIfUnreachable();
    StartAttack();
    co_return;
  }
  co_await Seconds(kReactionTime);
  // A fight may have begun during this wait or the next one, and going on would overwrite its
  // state.
  if (fighting()) co_return;
  enemyState = EnemyState::LookAround;
  if (target) RotateTowards(target->position());
  SetPose(pose::kLookAround);
  // A range of 20 becomes 35; fading by 2 a second, it is still about 31.5 when he looks again.
  attackRange *= kRangeGainOnLooking;
  co_await Seconds(kLookingTime);
  if (fighting()) co_return;

  const bool seen = CanSeeTarget();
  // A target seen beyond `shootRange` does not start a fight, but it keeps him watching instead of
  // patrolling.
  if (seen && !isStaticEnemy && DistanceToTarget() < shootRange) {
    co_await Engage();
  } else if (!seen && doPatrol && !isStaticEnemy) {
    GoToPatrol();
  } else {
    GoToWatch(pose::kStand);
  }
}

Routine EnemyAI::Patrol() {
  // A newer patrol raises the count, so an older one still pausing at a waypoint ends instead of
  // moving him twice.
  const int patrol = ++patrolCount_;
  const auto onPatrol = [&] { return enemyState == EnemyState::Patrol && patrolCount_ == patrol; };
  while (onPatrol()) {
    // ReachedWaypoint needs a current waypoint, hence the null check first.
    if (!curWayPoint || (ReachedWaypoint(position()) && headsForFinalStop())) {
      GoToWatch(pose::kStand);
      co_return;
    }
    if (ReachedWaypoint(position())) {
      curWayPoint = PickNextWaypoint(*curWayPoint);
      SetPose(pose::kStand);
      co_await Seconds(kWaypointPause);
      if (onPatrol()) SetPose(pose::AnyWalk());
    } else if (!Falls(object()) && NoticesTrouble()) {
      co_await Engage();
    } else {
      const float speed = StepTowards(object(), curWayPoint->object().position(),
                                      walkOnPatrol ? walkSpeed : runSpeed, rotationSpeed);
      if (speed > walkSpeed) SetPose(pose::kRun);
    }
    co_await NextPhysicsStep();
  }
}

}  // namespace game
