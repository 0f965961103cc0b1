/*
 * Adds guard duty and a choice of weapons to the cover soldier. CoverSoldier::Update calls
 * GuardStep while he patrols or stands watch, and noticing trouble hands him to the inherited
 * fighting steps. When those stand him down he is left in Idle, not on his patrol.
 */
#include "enemies/soldiers/EnemyAINew.h"

#include "enemies/Battlefield.h"
#include "enemies/routes/Steps.h"
#include "enemies/soldiers/SoldierPose.h"

namespace game {

void EnemyAINew::Start() {
  SwitchAIWeapon(static_cast<int>(shooterType));
  CoverSoldier::Start();
  if (doPatrol && !isStaticEnemy) GoToPatrol(true);
}

void EnemyAINew::SwitchAIWeapon(int type) {
  // A type without a weapon leaves everything as it was.
  if (type < 0 || type >= std::ssize(multiWeapons)) return;
  shooterType = static_cast<ShooterType>(type);
  if (objectWithAnims) objectWithAnims->SetInt("shooterType", type);
  for (int i = 0; i < std::ssize(multiWeapons); ++i) multiWeapons[i]->SetActive(i == type);
}

void EnemyAINew::GoToPatrol(bool first) {
  if (first) curWayPoint = firstWayPoint;
  Enter(EnemyState::Patrol, pose::kWalkAlert);
}

void EnemyAINew::GoToStandWatch() { Enter(EnemyState::StandWatch, pose::kStand); }

void EnemyAINew::JoinFight() {
  if (enemyState != EnemyState::Attack) GoToAttack();
}

void EnemyAINew::GuardStep() { enemyState == EnemyState::Patrol ? PatrolStep() : StandWatchStep(); }

void EnemyAINew::PatrolStep() {
  if (!curWayPoint) return GoToStandWatch();
  // Read before the next pick, so this frame's step still heads for the old point.
  const Vec3 waypoint = curWayPoint->object().position();
  if (ReachedWaypoint(position())) {
    if (headsForFinalStop()) {
      GoToStandWatch();
    } else {
      curWayPoint = PickNextWaypoint(*curWayPoint);
    }
  }
  if (NoticesTrouble()) GoToAttack();
  StepTowards(object(), waypoint, walkOnPatrol ? walkSpeed : runSpeed, rotationSpeed);
}

void EnemyAINew::StandWatchStep() {
  if (MissionFailed()) return;
  // A constant watcher looks in each frame within `shootRange`, the others when a search is due.
  const bool reacts = WatchesConstantly() ? DistanceToTarget() < shootRange && CanSeeTarget(false)
                                          : NoticesTrouble();
  if (reacts) GoToAttack();
}

}  // namespace game
