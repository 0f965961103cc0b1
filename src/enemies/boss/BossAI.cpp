/*
 * Drives the boss along a chain of waypoints, walking while he is undisturbed and running while he
 * is threatened. Each Update in the Patrol state picks the gait, moves on to the next waypoint if
 * he has reached the current one, and then hands the destination to the navigation agent.
 * CharacterDamage calls EnableFlee on a hit that does not kill, which keeps him running for a few
 * seconds. Idle ends the patrol until StartPatrol is called again.
 */
#include "enemies/boss/BossAI.h"

#include "enemies/Battlefield.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/routes/Steps.h"
#include "enemies/soldiers/SoldierPose.h"
#include "engine/physics/Physics.h"
#include "missions/GUIManagerInGame.h"

namespace game {
namespace {

constexpr float kFleeTime = 5.0f;

}  // namespace

void BossAI::Awake() {
  if (!MissionIs(AllMissions::k_CompoundNight_Boss)) object().SetActive(false);
}

void BossAI::Start() {
  agent_ = object().Get<NavAgent>();
  if (!objectWithAnims) objectWithAnims = object().Get<Animator>();
  StartPatrol();
}

void BossAI::StartPatrol() {
  if (agent_) agent_->stoppingDistance = 1.0f;
  if (!target) target = FindPlayer();
  curWayPoint = firstWayPoint;
  SetPose(pose::AnyWalk());
  enemyState = EnemyState::Patrol;
}

void BossAI::EnableFlee() { fleeSec = kFleeTime; }

void BossAI::Update() {
  if (enemyState == EnemyState::Patrol) PatrolStep();
  fleeSec = std::max(fleeSec - time::Delta(), 0.0f);
}

void BossAI::PatrolStep() {
  if (!curWayPoint) return StandStill();
  ChooseGait();
  if (ReachedWaypoint(object().position())) PassWaypoint();
  // PassWaypoint may just have stopped him. Going on would give the agent a new destination and
  // undo the ResetPath in StandStill.
  if (enemyState != EnemyState::Patrol) return;
  Falls(object());
  if (!agent_) return;
  agent_->speed = speedAmt();
  agent_->SetDestination(curWayPoint->object().position());
}

void BossAI::ChooseGait() {
  const bool threatened =
      fleeSec > 0.0f || (target && Distance(object().position(), target->position()) < runDistance);
  // walkOnPatrol is the opposite of threatened when the gait is already right, so the pose is set
  // only on a change.
  if (walkOnPatrol != threatened) return;
  walkOnPatrol = !threatened;
  SetPose(threatened ? pose::kRun : pose::AnyWalk());
}

void BossAI::PassWaypoint() {
  if (headsForFinalStop()) return StandStill();
  if (countBackwards) return;
  if (!curWayPoint->isLast()) {
    AutoWayPoint* next = curWayPoint->FindConnected(curWayPoint->waypointNumber + 1);
    // A gap in the numbering leaves him heading for the waypoint he has.
    if (next) curWayPoint = next;
    return;
  }
  StandStill();
  const CharacterDamage* damage = object().Get<CharacterDamage>();
  // A fatal hit leaves him walking for kDeathDelay before he falls. If he reaches the end in that
  // time he is already dead, and the mission must not fail.
  const bool escapes = !damage || damage->hitPoints > 0.0f;
  if (escapes && GUIManagerInGame::instance) GUIManagerInGame::instance->FailMission();
}

void BossAI::StandStill() {
  enemyState = EnemyState::Idle;
  SetPose(pose::kStand);
  if (agent_) agent_->ResetPath();
}

void BossAI::SetPose(int state) {
  if (objectWithAnims) objectWithAnims->SetInt(pose::kState, state);
}

bool BossAI::CanSeeTarget() const {
  return target && shootPointObject &&
         !physics::Linecast(shootPointObject->position(), target->position(), kSightBlockers);
}

bool BossAI::MoveTowards(Vec3 position) {
  // Height is ignored, so a target on a slope or step still counts as reached.
  if (Length(Flat(position - object().position())) < 0.5f) return true;
  StepTowards(object(), position, speedAmt(), rotationSpeed);
  return false;
}

}  // namespace game
