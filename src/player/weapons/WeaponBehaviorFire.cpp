/*
 * Turns a held trigger into shots. PullTrigger and ContinueBurst decide when to ask for one, Fire
 * refuses or accepts it, and FireOneShot then spends the round and sends out the projectiles,
 * whose hits go to HitObject. The latches semiState, burstHold and cantFireState make one press
 * count once, and letting go of the trigger clears or rearms them. Kick, muzzle flash and alarm
 * follow from an accepted shot of a gun, not from a melee swing.
 */
#include "engine/render/Billboard.h"
#include "engine/render/Light.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "missions/GameController.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraKick.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

// A semi-automatic weapon latches semiState after asking for its shot, and Fire refuses while that
// is set. Burst mode does not fire here: it raises burstState and leaves the shots to
// ContinueBurst. After a click under water, waterFireState makes a held trigger read as released.
void WeaponBehavior::PullTrigger() {
  if (!controls().fireHold || waterFireState) {
    semiState = burstHold = false;
  } else if (semiAuto) {
    Fire();
    semiState = true;
  } else if (!burstFire) {
    Fire();
  } else if (!burstState && !burstHold) {
    burstState = true;
    burstHold = burstShotsFired < burstShots;
  }
}

// Asks for shots until burstShotsFired, which Discharge counts, reaches burstShots; Fire's own
// fireRate check spaces them. With burstShots at 3 and the trigger still held after the third,
// nothing is reset, so the next burst waits for a release.
void WeaponBehavior::ContinueBurst() {
  const bool allowed = canShoot && !pose().reloading && Ready() && outOfSprintPose();
  if (allowed && burstShotsFired < burstShots) {
    Fire();
  } else if (!allowed || !controls().fireHold) {
    burstState = false;
    burstShotsFired = 0;
  }
}

void WeaponBehavior::ClickWhenDry() {
  if (!controls().fireHold) {
    // Rearms the dry click, so one press of an empty weapon clicks once.
    cantFireState = true;
    waterFireState = false;
  } else if (cantFireState && canShoot && bulletsLeft <= 0 && ammo <= 0 && outOfSprintPose()) {
    PlayHandlingSound(noammoSnd);
    shooting = cantFireState = false;
  }
}

// A magazine change blocks fire for its whole length. Loading in steps can be cut short, but not
// before the weapon holds two steps' worth, such as 4 rounds at 2 a step, and more than reloadTime
// has passed since the last step.
bool WeaponBehavior::ReloadBlocksFire() const {
  if (!pose().reloading) return false;
  return !loadsInSteps() || bulletsLeft < 2 * bulletsToReload ||
         time::Now() <= reloadEndTime + reloadTime;
}

void WeaponBehavior::Fire() {
  if (bulletsLeft < 1 || (semiAuto && semiState) || lastReload || SinceShot() < fireRate) return;
  const FPSRigidBodyWalker& body = walker();
  if (body.holdingBreath && (!fireableUnderwater || body.lowerGunForSwim)) {
    if (std::exchange(cantFireState, false)) {
      PlayHandlingSound(noammoSnd);
      waterFireState = true;
    }
    return;
  }
  if (ReloadBlocksFire() || !canShoot || inventory().switching) return;

  // WantsAutomaticReload takes a high count here for a load that the player cut short, so a new
  // shot starts it again from zero.
  bulletsReloaded = 0;
  const float recoveryTimeAmt = PistolSprintAnim ? 0.2f : 0.4f;
  if (time::Now() <= recoveryTime + recoveryTimeAmt || !Ready()) return;
  // The first request during a sprint fires nothing. It starts the routine that sets
  // shootInSprint, and a later request gets through.
  if (isSprinting && !shootInSprint) {
    ShootInSprintAfter(0.0f);
    return;
  }

  Run(&WeaponBehavior::FireOneShot);
  // A stopped Reload never reaches its own last lines, so the reloading flag has to be cleared
  // here.
  Stop(&WeaponBehavior::Reload);
  pose().reloading = false;
  if (!melee()) {
    MuzzFlash();
    ++bulletsJustFired;
  }
  shootStartTime = time::Now() - time::Delta() / 20.0f;
  shooting = true;
}

void WeaponBehavior::ShootInSprintAfter(float seconds) {
  if (!isSprinting || std::exchange(sprintingAndShooting, true)) return;
  Run(&WeaponBehavior::ShootAfter, seconds);
}

Routine WeaponBehavior::ShootAfter(float seconds) {
  co_await Seconds(seconds);
  // ResetSprintShootVariables may have run during the wait; the flag is looked at again so that a
  // cancelled request stays cancelled.
  if (sprintingAndShooting) shootInSprint = true;
}

Routine WeaponBehavior::FireOneShot() {
  const Handle<AudioSource> source = inventory().firefx;
  source->pitch = random::Range(0.96f, 1.0f) * time::Scale();
  PlayEffect(source, fireSnd, 0.9f / source->volume);
  // Counts flesh hits of this shot alone, so that HitObject sprays once per shot.
  hitCount = 0;

  if (melee()) {
    Swing();
    // The blow lands partway through the swing, and its direction is worked out after the wait,
    // not when the trigger was pulled.
    co_await Seconds(meleeSwingDelay);
  } else {
    Discharge();
  }

  // Arms CountHit for one hit. A shot of eight pellets that all strike soldiers adds one shot
  // fired and one hit.
  onceHit = true;
  if (const auto& statistics = GameStatisticsManager::instance)
    ++statistics->shotsFiredCurrentLevel;
  for (int i = 0; i < projectileCount; ++i) {
    if (melee()) {
      Stab(SprayDirection());
    } else {
      Shoot(SprayDirection());
    }
  }
}

void WeaponBehavior::Swing() {
  CameraKick& camera = eye().Require<CameraKick>();
  if (swingSide) {
    camera.PlayClip("CameraMeleeSwingRight", 1.7f);
  } else {
    camera.PlayClip("CameraMeleeSwingLeft", 1.6f);
  }
  PlayModelClip(swingSide ? "MeleeSwingRight" : "MeleeSwingLeft", fireAnimSpeed, 0.1f);
  swingSide = !swingSide;
}

void WeaponBehavior::Discharge() {
  PlayModelClip("Fire", fireAnimSpeed);
  WeaponKick();
  // One round is spent per shot, however many projectiles it sends out.
  --bulletsLeft;
  if (burstFire) ++burstShotsFired;
  RaiseAlarm();
}

// Sweeps a wide sphere along the aim, one from each side limit, and a thin ray along the aim.
// Every cast that strikes calls HitObject, so a single target can be struck up to four times by
// one stab.
void WeaponBehavior::Stab(Vec3 direction) {
  const float radius = walker().capsule->radius() / 3.0f;
  const auto strike = [&](const std::optional<RayHit>& hit) {
    if (hit) HitObject(*hit, direction);
  };
  strike(physics::SphereCast(eye().position(), radius, direction, range, bulletMask));
  for (const Handle<Object>& limit : {knifeLeftLimit, knifeRightLimit}) {
    strike(physics::SphereCast(limit->position(), radius, limit->forward(), range, bulletMask));
  }
  strike(physics::Raycast(eye().position(), direction, range, bulletMask));
}

void WeaponBehavior::Shoot(Vec3 direction) {
  const auto hit = physics::Raycast(eye().position(), direction, range, bulletMask);
  if (!hit) return;
  HitObject(*hit, direction);
  if (hit->object().tag() != tags::kWater) return;
  // The second ray starts on the surface and leaves water out of its mask; otherwise it could
  // strike the same water again. It has the full range anew from there.
  const LayerMask liquidMask = bulletMask & ~MaskOf(layers::kWater);
  if (const auto below = physics::Raycast(hit->point, direction, range, liquidMask)) {
    HitObject(*below, direction);
  }
}

// Spreads the shot by a random offset across and above the line to hitPoint. With targetWidth 2
// and accuracy 50, beyondTarget is (4 - 2) * 0.5 = 1; at half of range the offset is then up to
// 0.5 * (1 + 1) = 1 either way. The result is not normalised, and accuracy must be above zero
// because it divides.
Vec3 WeaponBehavior::SprayDirection() const {
  const Vec3 line = hitPoint - eye().position();
  if (accuracy >= 100.0f) return line;
  const float beyondTarget = (targetWidth / (accuracy / 100.0f) - targetWidth) * 0.5f;
  const float inAccuracyFactor = aimDistance * (targetWidth * 0.5f + beyondTarget) / range;
  const float across = random::Range(-inAccuracyFactor, inAccuracyFactor);
  const float above = random::Range(-inAccuracyFactor, inAccuracyFactor);
  return line + Normalized(Cross(-line, kUp)) * across + kUp * above;
}

void WeaponBehavior::RaiseAlarm() const {
  const auto& mission = GameController::instance;
  const GameState& state = GameState::GetInstance();
  if (!mission || mission->alarmRaised || state.currentWeapon == AllGuns::M1911S) return;
  switch (state.currentMission) {
    case AllMissions::k_JungleNightStealth_Legendary:
      mission->RaiseAlarm(1);
      break;
    case AllMissions::k_CompoundNight_StealthHostage:
      mission->RaiseAlarmHostage(-1);
      break;
    case AllMissions::k_PathwayRescue_Hostage:
      // Here a shot raises the alarm during the first wave only.
      if (mission->currentWaveIndex == 0) mission->RaiseAlarmHostage(-1);
      break;
    case AllMissions::k_TunnelHostages_Legendary:
      mission->RaiseAlarmAllHostages(-1);
      break;
    default:
      break;
  }
}

void WeaponBehavior::WeaponKick() {
  const FPSRigidBodyWalker& body = walker();
  float looseness = 1.0f;
  if (!player().zoomed && !body.prone) {
    looseness = body.crouched && (body.inputX != 0.0f || body.inputY != 0.0f) ? 2.75f : 1.75f;
  }
  const float side = random::Range(-2.0f, 2.0f) * kickSide * looseness;
  const float up = random::Range(1.5f, 2.0f) * kickUp * looseness;
  const Quat kickRotation = Euler(eye().localEulerAngles() - Vec3(up, side, 0.0f));
  // The view turns a tenth of the way to the kicked angle. Zoomed with kickUp at 4, up lies
  // between 6 and 8 degrees, so the view rises by about 0.6 to 0.8.
  eye().SetLocalRotation(Slerp(eye().localRotation(), kickRotation, 0.1f));
  if (useViewClimb) ClimbView(up, side);
}

void WeaponBehavior::ClimbView(float up, float side) {
  float upFactor = 1.0f;
  float sideFactor = 1.0f;
  if (useRecoilIncrease) {
    float growth = walker().prone ? 0.5f : 1.2f;
    if (bulletsJustFired > shotsBeforeRecoil && !walker().prone) {
      // Growth starts once the run of shots passes shotsBeforeRecoil. With 7 shots fired, a
      // threshold of 4 and viewKickIncrease at 1.2, the exponent is 1 and growth is 7 - 4 + 1 = 4.
      // viewKickIncrease divides, so it must not be zero.
      growth = std::pow(bulletsJustFired - shotsBeforeRecoil + 1.0f, 1.2f / viewKickIncrease);
    }
    upFactor = growth / 6.0f;
    sideFactor = growth * 0.5f;
  }
  SmoothMouseLook& look = *player().MouseLookComponent;
  if (viewClimbUp > 0.0f) look.recoilY += up * 0.125f * viewClimbUp * upFactor;
  if (viewClimbSide > 0.0f || viewClimbRight > 0.0f) {
    // viewClimbRight is not multiplied by the random side, so it pulls the same way with each shot
    // while side varies in sign.
    look.recoilX += (side * 0.25f * viewClimbSide + viewClimbRight) * sideFactor;
  }
}

void WeaponBehavior::MuzzFlash() {
  if (!muzzleFlash) return;
  const bool submerged = walker().holdingBreath;
  if (muzzleLightObj && !submerged) {
    Light& light = muzzleLightObj->Require<Light>();
    light.SetEnabled(true);
    light.intensity = 8.0f;
  }
  muzzleFlashAlpha = random::Range(0.4f, 0.5f);
  Billboard& flash = muzzleFlash->Require<Billboard>();
  flash.color = submerged ? inventory().waterMuzzleFlashColor : colors::kWhite;
  flash.roll = random::Range(0.0f, 360.0f);
  muzzleFlash->SetActive(true);
}

void WeaponBehavior::FadeMuzzleFlash() {
  if (muzzleFlash && muzzleFlash->activeSelf()) {
    muzzleFlashAlpha -= muzzleFlashReduction * time::Delta();
    // A flash starts at about a half, which stands for full brightness.
    muzzleFlash->Require<Billboard>().color.a = Clamp01(2.0f * muzzleFlashAlpha);
    if (muzzleFlashAlpha <= 0.0f) muzzleFlash->SetActive(false);
  }
  Light* light = muzzleLightObj ? muzzleLightObj->Get<Light>() : nullptr;
  if (light && light->enabled() && SinceShot() > muzzleLightDelay) {
    // The light holds its full 8 until muzzleLightDelay has passed, then falls evenly: at a
    // reduction of 100 it is out after 0.08 seconds.
    light->intensity = MoveTowards(light->intensity, 0.0f, muzzleLightReduction * time::Delta());
    if (light->intensity <= 0.0f) light->SetEnabled(false);
  }
}

}  // namespace game
