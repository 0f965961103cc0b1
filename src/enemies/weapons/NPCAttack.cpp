/*
 * Fires a soldier's rifle in bursts. A call to Fire from outside looses the first shot and opens a
 * burst, which Update carries on until its count is reached or DisableShootBurst ends it. Each
 * shot casts a ray, passes the damage to whatever it struck and leaves a flag, from which
 * LateUpdate launches one tracer. The first shot also calls nearby comrades, and repeated hits on
 * the player can raise the alarm.
 */
#include "enemies/weapons/NPCAttack.h"

#include "enemies/Battlefield.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/soldiers/SoldierAI.h"
#include "enemies/soldiers/SoldierPose.h"
#include "enemies/vehicles/CarDamage.h"
#include "enemies/weapons/BulletTrailManager.h"
#include "missions/GameController.h"
#include "missions/bombs/TargetScript.h"
#include "missions/hostages/HostageScript.h"

namespace game {
namespace {

constexpr LayerMask kRifleTargets =
    kPlayerAndProps | MaskOf(layers::kSoldier, layers::kHead, layers::kTarget);
constexpr int kExtraShots = 5;
constexpr int kFramesBetweenFlashes = 5;
/// Seconds from a soldier's first hit on the player until a further one raises the alarm.
constexpr float kAlarmDelay = 3.5f;

bool StealthMatters(const GameController& mission) {
  return MissionIs({AllMissions::k_TunnelHostages_Legendary,
                    AllMissions::k_JungleNightStealth_Legendary,
                    AllMissions::k_CompoundNight_StealthHostage}) ||
         (MissionIs(AllMissions::k_PathwayRescue_Hostage) && mission.currentWaveIndex == 0);
}

bool MayHurt(const HostageScript& hostage) {
  return hostage.timerValue < 1.0f || MissionIs(AllMissions::k_PathwayRescue_Hostage) ||
         (GameController::instance && GameController::instance->alarmRaised);
}

}  // namespace

void NPCAttack::Awake() { soldier_ = object().Get<SoldierAI>(); }

bool NPCAttack::coolingDown() const { return time::Now() - shootStartTime_ < fireRate; }

void NPCAttack::Update() {
  // A burstShots of 0 or 1 ends here after the first shot. With 3, the count of 1 passes, the
  // extra shots are granted below, and the burst runs to 8.
  if (doneShooting_ || shotsFired_ >= burstShots + extraShots_) {
    shotsFired_ = 0;
    doneShooting_ = true;
    return;
  }
  // While the gun cools down or has no target this does nothing, and the burst stays open.
  Fire();
  extraShots_ = kExtraShots;
}

void NPCAttack::Fire() {
  if (bulletsLeft_ == 0) return;
  if (coolingDown() || !soldier_ || !soldier_->target || !shootPointObject) return;
  FireOneShot();
  shootStartTime_ = time::Now();
  doneShooting_ = false;
  // The flag is never cleared, so comrades are called once in the gun's life.
  if (!std::exchange(alertedOthers_, true)) AlertComrades();
}

void NPCAttack::AlertComrades() {
  if (!GameController::instance) return;
  for (SoldierAI* comrade : SoldierAI::All()) {
    const float distance = Distance(comrade->object().position(), object().position());
    if (soldier_ != comrade && distance < GameController::instance->actionRange)
      comrade->JoinFight();
  }
}

void NPCAttack::FireOneShot() {
  const Vec3 aimPoint = soldier_->aimPoint();
  // Shots at anyone but the player go exactly to the aim point.
  const float offset = soldier_->huntsPlayer() ? DrawSpread(*soldier_->target, accuracy) : 0.0f;
  if (const auto hit = CastShot(object(), aimPoint, offset, range, kRifleTargets)) {
    // Damage depends on the distance to the aim point, not to the hit, so a prop struck on the way
    // takes as much as the target would.
    const float distance = Distance(shootPointObject->position(), aimPoint);
    Strike(hit->object(), DamageAt(distance, soldier_->shootRange));
  }
  AudioSource* source = object().Get<AudioSource>();
  // A shot sound still playing is left to finish, so quick bursts do not pile up sounds.
  if (source && !source->IsPlaying()) PlayShotSound(*source);
  ++shotsFired_;
  flashPending_ = true;
}

void NPCAttack::Strike(Object& struck, float amount) {
  // This deals with the layers that every enemy's shots share; the switch adds what a rifle alone
  // does.
  StrikePlayerOrProp(struck, amount);
  switch (struck.layer()) {
    case layers::kPlayerBody:
      // A hit on kPlayerLean does its damage above but does not count here.
      return CountTowardsAlarm();
    case layers::kSoldier:
      return struck.Send(&CharacterDamage::ApplyDamage, amount, struck.position(),
                         struck.position(), false);
    case layers::kHead:
      if (auto* hostage = struck.Get<HostageScript>(); hostage && MayHurt(*hostage)) {
        // Hostages and targets take the plain damage, without the change for distance.
        hostage->ApplyDamage(damage, kZero, object().position(), false, false);
      }
      return;
    case layers::kTarget:
      if (auto* goal = struck.Get<TargetScript>()) return goal->ApplyDamage();
      return struck.Send(&CarDamage::Hit, damage);
    default:
      return;
  }
}

void NPCAttack::CountTowardsAlarm() {
  GameController* mission = GameController::instance.get();
  if (!mission || mission->alarmRaised || !StealthMatters(*mission)) return;
  // The time of the first hit is kept for good. After a first hit at 10 s, one at 13.5 s does
  // nothing yet, and one at 14 s raises the alarm, however long the pause between them.
  if (!firstPlayerHit_) firstPlayerHit_ = time::Now();
  if (time::Now() - *firstPlayerHit_ <= kAlarmDelay) return;
  if (MissionIs(AllMissions::k_JungleNightStealth_Legendary)) {
    mission->RaiseAlarm(1);
  } else {
    mission->RaiseAlarmAllHostages(-1);
  }
}

void NPCAttack::LateUpdate() {
  if (!soldier_ || !muzzleFlash) return;
  // He counts as firing for fireRate seconds after each shot, which keeps the animation steady
  // through a burst.
  const bool firing = soldier_->target && soldier_->inFiringState() && coolingDown();
  Animator* animator = soldier_->objectWithAnims.get();
  const bool atEase = animator && (animator->IsIn("idle") || animator->IsIn("idle1"));
  muzzleFlash->SetActive(firing && soldier_->inShoot && !atEase &&
                         time::Frame() % kFramesBetweenFlashes == 0);
  if (animator) animator->SetBool(pose::kFiring, firing);
  // The order matters: the flag is taken only while he is firing, so a shot's tracer is not used
  // up in a frame that cannot show it.
  if (!firing || !std::exchange(flashPending_, false)) return;
  BulletTrailManager::LaunchTracer(muzzleFlash->position(), soldier_->target->position());
  ++bulletCounter;
}

}  // namespace game
