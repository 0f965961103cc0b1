/*
 * Refills the weapon from its reserve and throws out spent shells. Reload is a routine that either
 * changes the magazine after one wait or loads in steps with a wait between them, and
 * TakeFromReserve moves the rounds in both cases. Fire and AbortReload can stop it during a wait,
 * and both then clear the reloading flag themselves. Rounds loaded by earlier steps stay in the
 * weapon.
 */
#include "engine/physics/RigidBody.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraKick.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/ShellEjection.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

bool WeaponBehavior::WantsAutomaticReload() const {
  const FPSRigidBodyWalker& body = walker();
  const bool fireHold = controls().fireHold;
  const bool running =
      body.sprintActive && body.moving && !body.cancelSprint && !fireHold && !lastReload;
  // Holding fire after at least two steps have been loaded means that the player has cut the load
  // short, so it must not start again by itself.
  const bool interrupted = loadsInSteps() && fireHold && bulletsReloaded >= 2 * bulletsToReload;
  return bulletsLeft <= 0 && ammo >= 1 && !running && !interrupted && !body.hideWeapon &&
         canShoot && !pose().reloading && SinceShot() > fireRate && Ready();
}

bool WeaponBehavior::MayReload() const {
  const FPSRigidBodyWalker& body = walker();
  const bool sprintingHard = body.sprintActive && !body.cancelSprint && body.inputSpeed() > 0.75f;
  return !PlayerWeapons::SceneIsNew() && !sprintingHard && !body.hideWeapon && ammo > 0;
}

Routine WeaponBehavior::Reload() {
  if (MayReload()) {
    lastZoomState = std::exchange(player().zoomed, false);
    pose().reloading = true;
    burstState = false;
    burstShotsFired = 0;
    if (loadsInSteps()) {
      // A count left over from an unfinished load means a step has just been played, so the next
      // one waits its turn.
      if (bulletsReloaded > 0) co_await Seconds(reloadTime);
      while (LoadOneStep()) co_await Seconds(reloadTime);
    } else {
      StartMagazineChange();
      co_await Seconds(reloadTime);
      // The rounds move after the wait, so a change that is stopped early gains nothing. With a
      // clip of 30, 12 left and 10 in reserve, it asks for 18, gets 10 and ends at 22.
      TakeFromReserve(bulletsPerClip - bulletsLeft);
    }
    pose().reloading = false;
    bulletsReloaded = 0;
  }
  if (lastZoomState) controls().ZoomDown();
}

void WeaponBehavior::AbortReload() {
  if (loadsInSteps() && pose().reloading) {
    PlayModelClip("Neutral", 1.5f);
    bulletsReloaded = 0;
  }
  pose().reloading = false;
  Stop(&WeaponBehavior::Reload);
}

void WeaponBehavior::StartMagazineChange() {
  const auto gun = static_cast<AllGuns>(weaponNumber);
  const char* cameraClip = "CameraReloadMP5";
  if (gun == AllGuns::AK47 || gun == AllGuns::M4) cameraClip = "CameraReloadAK47";
  // Comes last so that the pistol clip wins over the choice by weapon.
  if (PistolSprintAnim) cameraClip = "CameraReloadPistol";
  eye().Require<CameraKick>().PlayClip(cameraClip);
  PlayHandlingSound(reloadSnd);
  PlayModelClip("Reload", reloadAnimSpeed);
}

// Puts the rounds in at once and tells whether another step is due. From 5 of 8 at 2 a step, the
// first call loads 2 and returns true; the second loads the 1 that fits and returns false, with
// the closing sound.
bool WeaponBehavior::LoadOneStep() {
  bulletsReloaded += TakeFromReserve(std::min(bulletsToReload, bulletsPerClip - bulletsLeft));
  const bool more = bulletsLeft < bulletsPerClip && ammo > 0;
  reloadEndTime = time::Now();
  if (!more) reloadLastStartTime = time::Now();
  PlayHandlingSound(more ? reloadSnd : reloadLastSnd, random::Range(0.95f, 1.0f));
  PlayModelClip("Reload", more ? shellRldAnimSpeed : 1.0f);
  eye().Require<CameraKick>().PlayClip("CameraReloadSingle");
  return more;
}

// Moves no more than the reserve holds, so rounds in weapon and reserve keep their sum. The caller
// has to keep the request within the clip.
int WeaponBehavior::TakeFromReserve(int rounds) {
  rounds = std::min(rounds, ammo);
  ammo -= rounds;
  bulletsLeft += rounds;
  return rounds;
}

Routine WeaponBehavior::SpawnShell() {
  if (shellEjectDelay > 0.0f) co_await Seconds(shellEjectDelay);
  if (!shellEjectPosition || !shellPrefabRB || !shellPrefabMesh) co_return;

  // Read after the delay, so the shell leaves from where the weapon is by then.
  const Vec3 position = shellEjectPosition->position();
  const Quat rotation = shellEjectPosition->rotation();
  Object& shell = Instantiate(shellPrefabRB, position, rotation);
  Object& model = Instantiate(shellPrefabMesh, position, rotation).SetLocalScale(shellScale);
  shell.SetParent(&object());
  model.SetParent(&object());

  const Vec3 direction{shellSide * random::Range(0.7f, 1.1f), shellUp * random::Range(0.6f, 1.1f),
                       shellForward * random::Range(0.4f, 0.6f)};
  if (RigidBody* body = shell.Get<RigidBody>()) {
    // The direction is in the weapon's own axes and has to be turned into world space before the
    // push.
    body->AddForce(object().TransformDirection(direction) * shellForce, ForceMode::Impulse);
  }
  if (ShellEjection* ejection = shell.Get<ShellEjection>()) {
    ejection->playerObj = player().object();
    ejection->lerpShell = model;
  }
}

}  // namespace game
