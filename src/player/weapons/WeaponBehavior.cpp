/*
 * Drives a weapon's frame and physics step. Update aims first, so that the trigger and burst
 * handling that follow work with this frame's hit point, then eases the gun's angles.
 * PhysicsUpdate reports ammunition, starts automatic reloads and renews the permission to fire.
 * Timing rests on comparing the clock with stored start times, and sounds go through the two
 * sources shared by the whole inventory.
 */
#include "player/weapons/WeaponBehavior.h"

#include "ads/offers/AdButtonScheduling.h"
#include "engine/render/Light.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "missions/GUIManagerInGame.h"
#include "player/MissionStatus.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"

namespace game {

namespace {

constexpr float kHeardFor = 0.4f;  ///< Seconds after a shot.
constexpr float kLowAmmoShare = 0.1f;
constexpr float kAngleSmoothing = 0.14f;

// Gives a usable object even when the scene has none of that name.
Handle<Object> FindOr(std::string_view name, Object& fallback) {
  Object* found = scene::Find(name);
  return found ? found : &fallback;
}

}  // namespace

void WeaponBehavior::OnEnable() {
  // Being enabled counts as a draw only during a switch, not while the scene is setting up.
  if (unarmed || PlayerWeapons::SceneIsNew() || !inventory().switching) return;
  AbortReload();
  PlayHandlingSound(readySnd);
  // Ready counts readyTime from here, so the weapon cannot be ready before its draw has run.
  startTime = time::Now() - time::Delta();
  object().SetLocalEulerAngles(gunAnglesTarget);
  PlayModelClip("Ready", readyAnimSpeed);
}

void WeaponBehavior::Start() {
  if (unarmed || melee()) canZoom = false;
  if (unarmed) return;

  bulletsLeft = melee() ? bulletsPerClip : std::clamp(bulletsLeft, 0, bulletsPerClip);
  // The default of 50 with a magazine of 30 becomes 30, and loadsInSteps is then false: the whole
  // magazine goes in at once.
  bulletsToReload = std::clamp(bulletsToReload, 0, bulletsPerClip);
  ammo = maxAmmo;
  if (muzzleFlash) muzzleFlash->SetActive(false);
  if (muzzleLightObj) muzzleLightObj->Require<Light>().SetEnabled(false);
  // Several projectiles take precedence, so a semi-automatic shotgun gets 2 and not 3.5.
  muzzleFlashReduction = projectileCount >= 2 ? 2.0f : (semiAuto ? 3.5f : 6.5f);
  object().SetLocalEulerAngles(gunAnglesTarget);
  knifeLeftLimit = FindOr("KnifeLeftLimit", eye());
  knifeRightLimit = FindOr("KnifeRightLimit", eye());
}

void WeaponBehavior::Update() {
  if (time::Scale() <= 0.0f) return;
  Aim();
  inventory().firefx->pitch = inventory().otherfx->pitch = time::Scale();
  if (unarmed) return;

  if (player().hitPoints > 0.0f) {
    FadeMuzzleFlash();
    const InputControl& input = controls();
    // A reload by hand also waits until the last shot's interval is over.
    if (input.reloadPress && !input.fireHold && !pose().reloading && ammo > 0 &&
        bulletsLeft < bulletsPerClip && SinceShot() > fireRate) {
      Run(&WeaponBehavior::Reload);
    }
    PullTrigger();
    if (burstState) ContinueBurst();
    if (SinceShot() > kHeardFor) shooting = false;
  }

  Vec3 angles = object().localEulerAngles();
  for (int axis : {0, 1, 2}) {
    // Each axis keeps its own speed in gunAngleVel between frames. Working on angles, it goes from
    // 350 to 10 by the short way, through 0.
    angles[axis] = SmoothDampAngle(angles[axis], gunAnglesTarget[axis], gunAngleVel[axis],
                                   kAngleSmoothing, time::SmoothDelta());
  }
  object().SetLocalEulerAngles(angles);
}

void WeaponBehavior::PhysicsUpdate() {
  if (!controls().fireHold) ResetSprintShootVariables();
  // Comes before the unarmed check, so the HUD's figures are renewed for empty hands too.
  ReportAmmo();
  if (unarmed) return;

  if (!player().dead()) {
    lastReload = time::Now() < reloadLastStartTime + reloadLastTime;
    if (WantsAutomaticReload()) Run(&WeaponBehavior::Reload);
    UpdateFirePermission();
    ClickWhenDry();
    if (SinceShot() > 0.75f) bulletsJustFired = 0;
  }
  UpdateSprintPose();
}

void WeaponBehavior::Aim() {
  const Ray sight{eye().position(), eye().forward()};
  const auto hit = physics::Raycast(sight.origin, sight.direction, range, bulletMask);
  // A hit on part of the HUD counts as a miss, and the aim point then lies at full range.
  hitObject = hit && !IsPartOfHud(hit->object());
  const float distance = hitObject ? hit->distance : range;
  hitPoint = sight.At(distance);
  aimDistance = std::trunc(distance);

  const int layer = hitObject ? hit->object().layer() : layers::kDefault;
  // Without a hit the layer is the default one, so the test stops before it reads the missing hit.
  targetlock = (layer == layers::kHead || layer == layers::kEnemyBody) &&
               hit->object().tag() != tags::kHostage;
}

void WeaponBehavior::ReportAmmo() const {
  GUIManagerInGame::magazinebullets = bulletsLeft;
  GUIManagerInGame::totalbullets = ammo;
  GUIManagerInGame::totalbulletsPerMagazine = bulletsPerClip;

  const auto& offers = AdButtonScheduling::instance;
  if (!offers) return;
  const int rounds = bulletsLeft + ammo;
  // Magazine and reserve are counted together. With a maximum of 999 the limit is 99.9, so 99
  // rounds are low and 100 are not.
  if (rounds >= 0 && rounds < maxAmmo * kLowAmmoShare) {
    offers->TriggerLowAmmo();
  } else {
    offers->UnTriggerLowAmmo();
  }
}

bool WeaponBehavior::Ready() const {
  return !inventory().switching && time::Now() > startTime + readyTime;
}

void WeaponBehavior::PlayModelClip(std::string_view name, float speed, float fade) {
  ClipPlayer* clips = weaponMesh ? weaponMesh->Get<ClipPlayer>() : nullptr;
  ClipPlayer::Playback* clip = clips ? clips->Find(name) : nullptr;
  if (!clip) return;
  // Rewound first, so that a clip still playing from the last time starts over.
  clips->Rewind(name);
  clip->speed = speed;
  clips->CrossFade(name, fade);
}

void WeaponBehavior::PlayHandlingSound(const Sound& sound, float pitch) {
  const Handle<AudioSource> source = inventory().otherfx;
  source->volume = 1.0f;
  source->pitch = pitch * time::Scale();
  PlayEffect(source, sound);
}

}  // namespace game
