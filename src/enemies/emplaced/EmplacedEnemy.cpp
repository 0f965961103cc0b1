/*
 * Runs a gunner who stays at his post and turns, aims and fires at the player. Update moves him
 * between Idle and Attack according to range, the player's life and line of sight, and AttackStep
 * starts a new shot whenever none is under way. A fatal hit sets dead and books the kill at once,
 * but enemyState becomes Dead only when Die runs after kDeathDelay, so Update keeps going in
 * between. Die then separates the body from the post and destroys the post.
 */
#include "enemies/emplaced/EmplacedEnemy.h"

#include "enemies/Battlefield.h"
#include "enemies/damage/FadeOut.h"
#include "enemies/damage/RagdollManager.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/soldiers/SoldierPose.h"
#include "enemies/weapons/BulletTrailManager.h"
#include "player/Sounds.h"
#include "player/character/FPSPlayer.h"

namespace game {

EmplacedEnemy::EmplacedEnemy(EnemyDifficulty difficulty) : enemyDifficulty(difficulty) {
  fireRate = 0.65f;
}

void EmplacedEnemy::Start() {
  target = FindPlayer();
  ShowMuzzle(false);
}

void EmplacedEnemy::Update() {
  if (enemyState == EnemyState::Dead) return;
  const bool inReach = TargetInReach();
  // A target that has just come into reach gets the aiming pose this frame; AttackStep begins with
  // the next Update. It may use target unchecked, because TargetInReach has tested it.
  if (enemyState == EnemyState::Attack && inReach) return AttackStep();
  Rest();
  ShowMuzzle(false);
  enemyState = inReach ? EnemyState::Attack : EnemyState::Idle;
  if (inReach) animator->SetInt(pose::kState, pose::kPostAim);
}

float EmplacedEnemy::DistanceToTarget() const {
  return target ? Distance(object().position(), target->position()) : 0.0f;
}

bool EmplacedEnemy::TargetInReach() const {
  // DistanceToTarget gives 0 without a target, which would pass for very close, so target is
  // tested first.
  if (!target || DistanceToTarget() >= shootRange) return false;
  const FPSPlayer* player = target->Get<FPSPlayer>();
  return !(player && player->dead()) && CanSeeTarget();
}

bool EmplacedEnemy::CanSeeTarget() const {
  return target && InViewCone(object(), target->position(), viewAngle) &&
         !physics::Linecast(shootPointObject->position(), target->position(), kSightBlockers);
}

bool EmplacedEnemy::PlayerInLineOfFire() const {
  return target &&
         Angle(object().forward(), object().position() - target->position()) < 0.5f * viewAngle;
}

void EmplacedEnemy::AttackStep() {
  if (MayChangePose()) {
    const Vec3 from = shootPointObject->position();
    // Close up, a small drop already makes a steep angle: 1 m down over a distance of 2 m is about
    // -30 degrees, but over 10 m it is only about -6. Near targets therefore keep the level pose
    // whatever the pitch.
    if (Distance(from, target->position()) > pose::kAlwaysLevelWithin &&
        PitchTo(from, target->position()) < pose::kAimsDownBelow) {
      pose::Take(*animator, pose::kPostAimDown, pose::kPostAimDownHeld);
    } else {
      pose::Take(*animator, pose::kPostAim, pose::kPostAimHeld);
    }
  }
  TurnToTarget();
  if (!isShooting) StartShooting();
}

void EmplacedEnemy::TurnToTarget() {
  const float limit = 0.5f * viewAngle;
  float yaw = Yaw(target->position() - object().position());
  // Angles just left of zero come as large values and must turn negative before the clamp. With a
  // viewAngle of 120 the limit is 60, so 330 becomes -30 and stays, where unwrapped it would be
  // clamped to 60 on the other side.
  if (yaw > 360.0f - limit) yaw -= 360.0f;
  const Quat wanted = Euler(0.0f, Clamp(yaw, -limit, limit), 0.0f);
  // Each frame covers a share of the turn that remains, so he slows down as he comes onto the
  // target.
  object().SetRotation(Slerp(object().rotation(), wanted, rotationSpeed * time::Delta()));
}

void EmplacedEnemy::Shoot() {
  if (!target) return;
  const Vec3 aimPoint = target->position();
  const float offset = DrawSpread(*target, accuracy);
  const Vec3 from = shootPointObject->position();
  if (const auto hit = CastShot(object(), aimPoint, offset, shootRange, kPlayerAndProps)) {
    // The damage depends on the distance to the player, even when a prop in between takes the hit.
    StrikePlayerOrProp(hit->object(), DamageAt(Distance(from, aimPoint), shootRange));
  }
  // The tracer flies whether or not the shot struck anything.
  BulletTrailManager::LaunchTracer(muzzle ? muzzle->position() : from, aimPoint);
}

void EmplacedEnemy::EndShot() {
  // This lets AttackStep start the next shot. The player's HUD then shows where it came from, hit
  // or miss.
  isShooting = false;
  if (target) PointOutShooter(*target, object().position());
}

void EmplacedEnemy::ShowMuzzle(bool shown) {
  if (muzzle) muzzle->SetActive(shown);
}

void EmplacedEnemy::ApplyDamage(float amount, Vec3 /*attackDir*/, Vec3 /*attackerPos*/,
                                bool isHeadShot) {
  if (healthBar) healthBar->Show();
  // hitPoints and dead both keep later hits, in the delay before the fall, from booking the kill
  // again.
  if (hitPoints <= 0.0f || dead) return;
  hitPoints = std::max(hitPoints - amount, 0.0f);
  if (healthBar) healthBar->SetFill(hitPoints / maxHealth);
  // DieStats below needs the fatal hit to be in the record already.
  RecordHit(isHeadShot, hitPoints <= 0.0f);
  if (hitPoints > 0.0f) return;
  dead = true;
  After(kDeathDelay, &EmplacedEnemy::Die);
  DieStats();
}

void EmplacedEnemy::Die() {
  // The old state tells whether Die has run before; a second call would count the death again.
  if (std::exchange(enemyState, EnemyState::Dead) == EnemyState::Dead) return;
  // Die may also be called without a fatal hit, and then dead is not yet set.
  dead = true;
  PlayEffectAt(dieSound, object().position());
  EnemyAI::AlertAround(object().position());
  CountDeath();

  // The whole post goes, from its parent down, so whatever is to stay has to leave it before the
  // last line.
  Object& root = object().parent() ? *object().parent() : object();
  ShowMuzzle(false);
  LeaveGun(root.parent());
  // The bones must be limp before they can take a velocity. Passing the body's own position as the
  // attacker's makes ToppleBody tip him backwards.
  GoLimp(*gunnerBody);
  ToppleBody(*gunnerBody, kZero, gunnerBody->position());
  // Under the new parent the body outlives the post, which gives its FadeOut time to wait and
  // fade.
  LayWithTheDead(*gunnerBody);
  gunnerBody->Broadcast(&FadeOut::EnableFading);
  root.SetActive(false).Destroy();
}

void GunnerTransitionComplete::OnStateEnter() {
  object().Require<Animator>().SetBool("inTransition", true);
}

// The flag is cleared before the poses are settled. Both aiming poses are passed, since nothing
// here records which of them AttackStep took.
void GunnerTransitionComplete::OnStateExit() {
  auto& animator = object().Require<Animator>();
  animator.SetBool("inTransition", false);
  pose::Settle(animator, pose::kPostAim, pose::kPostAimHeld);
  pose::Settle(animator, pose::kPostAimDown, pose::kPostAimDownHeld);
}

}  // namespace game
