/*
 * Sets up the ordinary soldier and turns orders, alarms and hits into routines that watch, patrol
 * and fight. Start chooses the first of them. Watching, patrolling and the final run go on only
 * while `enemyState` names them, so a change of state is also how they are ended. Beside them,
 * Update lets a widened sight range fade and keeps up the warning of a bomber.
 */
#include "enemies/soldiers/EnemyAI.h"

#include "enemies/Battlefield.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/soldiers/SoldierPose.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "missions/GUIManagerInGame.h"

namespace game {
namespace {

/// No alarm takes his sight range beyond this multiple of its first value.
constexpr float kGreatestAlertness = 10.0f;
// With a `deathRange` of 30, comrades within 20 of the soldier who was hit look around.
constexpr float kHitAlertShare = 1.0f / 1.5f;
constexpr float kBomberWarningRange = 17.0f;
/// The warning counts down to the edge of the blast, not to the bomber.
constexpr float kBomberWarningMargin = 2.0f;

}  // namespace

std::vector<EnemyAI*> EnemyAI::All() {
  std::vector<EnemyAI*> found;
  for (SoldierAI* soldier : SoldierAI::All()) {
    if (auto* rifleman = dynamic_cast<EnemyAI*>(soldier)) found.push_back(rifleman);
  }
  return found;
}

void EnemyAI::AlertAround(Vec3 point, float rangeShare) {
  for (EnemyAI* soldier : All()) {
    if (Distance(soldier->position(), point) < soldier->deathRange * rangeShare) {
      soldier->LookingAround();
    }
  }
}

void EnemyAI::Start() {
  if (random::Value() > randomSpawnChance) object().Destroy();
  // Must come before the choice below: until this is set, StartAttack only notes the order and
  // runs no routine.
  ready_ = true;
  // The floor to which the sight range fades; 12.7 gives 12.
  minAttackRange_ = std::trunc(attackRange);
  if (!target && targetPlayer) target = FindPlayer();
  PrepareForTarget();
  if (objectWithAnims) objectWithAnims->SetBool("isStatic", isStaticEnemy);

  curWayPoint = firstWayPoint;
  if (attackOrdered_) {
    GoToAttack();
  } else if (doPatrol && !isStaticEnemy) {
    GoToPatrol();
  } else {
    GoToWatch(pose::kStand);
  }
}

void EnemyAI::Update() {
  DecaySightRange();
  TrackReachablePosition();
  if (isSuicideBomber) WarnOfBomber();
}

void EnemyAI::DecaySightRange() {
  // A range of 20 that was raised to 30 is back after 5 seconds, or after 10 in a fight.
  const float decay = time::Delta() * (fighting() ? 1.0f : 2.0f);
  attackRange = Clamp(attackRange - decay, minAttackRange_, kGreatestAlertness * minAttackRange_);
}

void EnemyAI::WarnOfBomber() const {
  GUIManagerInGame* hud = GUIManagerInGame::instance.get();
  const bool finalRun = enemyState == EnemyState::SuicideAttack;
  const float distance = DistanceToTarget();
  if (!hud || !target || (!finalRun && distance >= kBomberWarningRange)) return;
  hud->SetSuicideWarningTypeAttack(finalRun);
  if (finalRun && hud->suicideDistance) {
    hud->suicideDistance->text = fmt::format("{:.2f}m", distance - kBomberWarningMargin);
  }
  hud->EnableSuicideWarning(true);
  hud->DisableWarningAfterDelay(1.0f);
}

// Without a CharacterDamage he counts as alive; with 0.5 hit points left he counts as dead.
bool EnemyAI::alive() const {
  const CharacterDamage* damage = object().Get<CharacterDamage>();
  return !damage || damage->hitPoints >= 1.0f;
}

bool EnemyAI::fighting() const {
  return enemyState == EnemyState::Attack || enemyState == EnemyState::SuicideAttack;
}

void EnemyAI::SetTarget(std::string_view tag, bool enableAttack) {
  if (AdoptTarget(tag) && enableAttack) StartAttack();
}

void EnemyAI::GoToAttack() {
  // A bomber on his final run ignores this order. SetTarget and ReactToHit call StartAttack
  // directly and do break the run off.
  if (enemyState != EnemyState::SuicideAttack) StartAttack();
}

void EnemyAI::StartAttack() {
  enemyState = EnemyState::Attack;
  if (ready_) {
    Run(&EnemyAI::AttackPlayer);
  } else {
    attackOrdered_ = true;
  }
}

void EnemyAI::LookingAround() {
  if (!fighting()) Run(&EnemyAI::LookAround);
}

void EnemyAI::StateNone() {
  SetPose(pose::kStand);
  Cancel(&EnemyAI::StateNone);
}

bool EnemyAI::CanSeeTarget() {
  const float range = attackRange;
  // Hearing widens the range only once, and from the next look on, as `range` was read before.
  if (!heardPlayer_ && HearsPlayer()) {
    heardPlayer_ = true;
    attackRange *= kRangeGainOnHearing;
  }
  const bool seen = ConfirmSighting(target && DistanceToTarget() <= range && HasClearLine());
  if (seen) pursueTarget = false;
  return seen;
}

bool EnemyAI::HasClearLine() {
  // The line is cast again only in a new frame or for another target. It needs a target, which
  // CanSeeTarget checks first.
  if (sightLine_.frame != time::Frame() || sightLine_.to != target) {
    sightLine_ = {time::Frame(), target,
                  !physics::Linecast(eye(), target->position(), kSightBlockers)};
  }
  return sightLine_.clear;
}

void EnemyAI::ReactToHit() {
  StartAttack();
  attackRange *= kRangeGainOnHit;
  const AllGuns weapon = GameState::GetInstance().currentWeapon;
  // A hit while the player holds either of these weapons does not rouse the comrades.
  if (weapon != AllGuns::Knife && weapon != AllGuns::M1911S)
    AlertAround(position(), kHitAlertShare);
}

void EnemyAI::JoinFight() {
  if (enemyState != EnemyState::Attack) GoToAttack();
}

Vec3 EnemyAI::aimPoint() const { return target ? target->position() : kZero; }

void EnemyAI::OnControllerHit(const ControllerHit& hit) {
  RigidBody* body = hit.collider.attachedBody();
  if (!body || body->isKinematic() || body->object().layer() == layers::kPlayerBody) return;
  // A steeper downward move means that he is treading on the body, and then it is not pushed.
  if (hit.moveDirection.y >= -0.3f) body->SetVelocity(Flat(hit.moveDirection) * pushPower);
}

}  // namespace game
