// One frame of each of a cover soldier's fighting states.
#include "enemies/cover/CoverPointsManager.h"
#include "enemies/soldiers/CoverSoldier.h"
#include "enemies/soldiers/SoldierPose.h"
#include "enemies/weapons/BazookaFire.h"
#include "enemies/weapons/NPCAttack.h"

namespace game {
namespace {

constexpr float kCoverArrival = 0.5f;
/// A spot looks for him at this height: a line to his feet would end in the ground.
constexpr float kWaistHeight = 1.0f;
constexpr float kRocketDelay = 0.25f;

}  // namespace

// Claims a spot only after every check has passed, so a refusal leaves nothing occupied and the
// state as it was. On true he is already in CoverMove, and the caller must not set another state.
bool CoverSoldier::TryCover() {
  if (!canTakeCover || !CoverPointsManager::instance) return false;
  CoverParent* spot = CoverPointsManager::instance->CoverValidAndAvailable(
      position() + kUp * kWaistHeight, target->position(), shootRange);
  if (!spot || exposedSpot_ == spot) return false;
  const Vec3 standPoint = spot->GetValidChild(target->position());
  if (Reach(standPoint) != NavPath::Status::Complete) return false;
  // He would never arrive at a point that lies too far into a wall.
  const std::optional<Vec3> footing = navigation::NearestPoint(standPoint);
  // The limit is 0.4, which leaves a margin of 0.1 within the arrival radius of 0.5.
  if (!footing || Length(Flat(*footing - standPoint)) > 0.8f * kCoverArrival) return false;

  coverPoint = spot;
  coverPosition = spot->OccupyCoverPoint(target->position());
  GoToCoverMove();
  return true;
}

// Clearing the handle makes a second release do nothing.
void CoverSoldier::ReleaseCover() {
  if (coverPoint) coverPoint->ReleaseCoverPoint();
  coverPoint = nullptr;
}

bool CoverSoldier::TooNearForCover() const {
  // With a `shootRange` of 40 and 25 percent, a target within 10 is fought without cover.
  return DistanceToTarget() <= shootRange * minCoverPercentage / 100.0f;
}

void CoverSoldier::IdleStep() {
  if (TargetIsDeadPlayer() || TargetIsWrecked()) return Halt();
  if (!NoticesTrouble()) return;
  lastVisiblePlayerPosition_ = target->position();
  FallBackIfUnreachable();
  if (!TryCover()) GoToAttack();
}

void CoverSoldier::AttackStep() {
  if (TargetIsDeadPlayer()) return StandDown();
  if (!TooNearForCover() && TryCover()) return;
  // Set afresh in each frame, so the drop below does not add up from frame to frame.
  lastVisiblePlayerPosition_ = target->position();
  FallBackIfUnreachable();
  lastVisiblePlayerPosition_.y -= kChaseDrop;

  if (DistanceToTarget() > shootRange || !CanSeeTarget(false)) {
    RunTo(lastVisiblePlayerPosition_);
    return;
  }
  RotateTowards(target->position());
  // Until he faces the target he only turns, and stays in Attack.
  if (!FacesTarget()) return;
  Halt();
  RotateTowards(target->position());
  GoToShoot();
}

void CoverSoldier::CoverMoveStep() {
  if (Length(Flat(coverPosition - position())) < kCoverArrival) {
    Halt();
    // A clear line from the hiding place means that it does not hide him. The spot is remembered,
    // so TryCover turns it down and he fights on instead of running back to it.
    if (CanSeeTarget(true)) {
      exposedSpot_ = coverPoint;
      ReleaseCover();
      GoToAttack();
    } else {
      RotateTowards(target->position());
      GoToCover();
    }
  } else if (TooNearForCover()) {
    RotateTowards(target->position());
    Halt();
    GoToShoot();
  } else if (agent() && agent()->SetDestination(coverPosition)) {
    agent()->speed = runSpeed;
    agent()->stoppingDistance = 0.0f;
    lastVisiblePlayerPosition_ = target->position();
  }
}

void CoverSoldier::CoverStep() {
  if (TargetIsDeadPlayer()) return StandDown();
  // The spot serves only while the target is out of sight from `coverPosition` yet in sight from
  // his eyes. When either fails, he gives it up and shoots.
  if (CanSeeTarget(true) || !CanSeeTarget(false)) {
    exposedSpot_ = coverPoint;
    ReleaseCover();
    GoToShoot();
    return;
  }
  coverCount_ += time::Delta();
  if (coverCount_ >= coverTime) GoToCoverShoot();
}

void CoverSoldier::ShootStep() {
  if (TargetIsWrecked() || TargetIsDeadPlayer()) return StandDown();
  if (!CanSeeTarget(false)) return GoToAttack();
  if (delay_ >= delayShootTime) {
    RotateTowards(target->position());
    if (bazookaEnemy && wait_ == 0.0f) inShoot = true;
    // The result is not needed: he stays in Shoot, and since FiringStep zeroes `delay_` at the end
    // of a burst, he aims anew before the next.
    FiringStep(random::Range(shootDurationMin, shootDurationMax));
  }
  delay_ += time::Delta();
}

void CoverSoldier::CoverShootStep() {
  if (bazookaEnemy && TargetIsDeadPlayer()) return StandDown();
  RotateTowards(target->position());
  if (delay_ >= delayShootTime) {
    const float burst = random::Range(shootDurationMin, shootDurationMax);
    const int bursts = random::Range(minBurstsInCover, maxBurstsInCover);
    // GoToCover also restarts the hiding time, so hiding and firing alternate.
    if (FiringStep(burst * static_cast<float>(bursts))) return GoToCover();
  }
  delay_ += time::Delta();
}

bool CoverSoldier::FiringStep(float length) {
  // While the game is paused, the burst's first step would come again and again.
  if (time::Delta() <= 0.0f) return false;
  TakeAimPose();
  Halt();
  // The wait is exactly zero only on the first step, since each step adds a positive delta; fire
  // is thus opened once per burst.
  if (wait_ == 0.0f) bazookaEnemy ? FireRocket() : OpenFire(length);
  wait_ += time::Delta();
  if (wait_ <= length) return false;
  CeaseFire();
  wait_ = 0.0f;
  delay_ = 0.0f;
  if (bazookaTip) bazookaTip->SetActive(true);
  return true;
}

void CoverSoldier::FireRocket() {
  if (bazookaTip) bazookaTip->SetActive(false);
  if (objectWithAnims) objectWithAnims->SetTrigger(pose::kFireBazooka);
  BazookaFire* launcher = object().Get<BazookaFire>();
  // Without a launcher or a muzzle the animation still plays, but no rocket leaves.
  if (launcher && gun_ && gun_->shootPointObject) {
    launcher->FireBazooka(target->position(), *gun_->shootPointObject, kRocketDelay);
  }
}

}  // namespace game
