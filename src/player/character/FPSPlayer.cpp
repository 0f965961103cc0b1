/*
 * Sets the player up and drives him from two clocks. Update saves the armour, swaps the time scale
 * for a pause, steers bullet time and regenerates health, while PhysicsUpdate handles quitting,
 * restarting, zoom, crosshair and the use ray. Both act on what InputControl has read, through
 * handles that Awake must find first.
 */
#include "player/character/FPSPlayer.h"

#include "enemies/soldiers/EnemyAI.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "foundation/Layers.h"
#include "foundation/LevelLoadFade_New.h"
#include "foundation/Tags.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/camera/WorldRecenter.h"
#include "player/controls/InputControl.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponEffects.h"

namespace game {

namespace {

void SeparateLayers() {
  using namespace layers;
  physics::IgnoreLayerCollision(kPlayerBody, kVehicle);
  physics::IgnoreLayerCollision(kVehicle, kVehicle);
  physics::IgnoreLayerCollision(kPlayerBody, kReactiveProp);
  physics::IgnoreLayerCollision(kReactiveProp, kEnemyBody);
  for (int layer : {kIgnoreRays, kEnemyBody, kVehicle, kPlayerBody, kWorld, kReactiveProp}) {
    physics::IgnoreLayerCollision(kPlayer, layer);
  }
  // A grenade leaves the hand from within the body.
  physics::IgnoreLayerCollision(kPlayerBody, kGrenade);
  for (int layer = 0; layer < 32; ++layer) {
    // The last argument says whether to ignore the pair, so the view rig still collides with the
    // world layer and with no other.
    physics::IgnoreLayerCollision(kViewRig, layer, layer != kWorld);
    physics::IgnoreLayerCollision(kPlayerLean, layer);
  }
}

}  // namespace

void FPSPlayer::Awake() {
  InputComponent = object().Require<InputControl>();
  FPSWalkerComponent = object().Require<FPSRigidBodyWalker>();
  IronsightsComponent = object().Require<Ironsights>();
  WeaponEffectsComponent = object().Require<WeaponEffects>();
  // The recentring component is optional, unlike those above, so this handle may be empty.
  WorldRecenterComponent = object().Get<WorldRecenter>();
  PlayerWeaponsComponent = weaponObj->Require<PlayerWeapons>();
  MouseLookComponent = mainCamTransform->GetInParents<SmoothMouseLook>();
}

void FPSPlayer::Start() {
  StartHealth();
  StartArmor();
  time::SetScale(1.0f);
  SeparateLayers();
  ShowReticle(crosshairEnabled, false);
}

void FPSPlayer::Update() {
  if (input::KeyUp(Key::Z) && input::KeyHeld(Key::LeftShift)) ApplyDamage(5.0f);
  if (!isTraining) PublishArmor();
  // The two values trade places: at scale 0.35 the first press stores 0.35 and sets 0, and the
  // next puts 0.35 back.
  if (InputComponent->pausePress) time::SetScale(std::exchange(pausedTime, time::Scale()));
  if (allowBulletTime) SteerTimeScale();
  // Each hit restarts the wait: with a delay of 7, damage at 10 seconds holds healing off until
  // after 17.
  if (regenerateHealth && hitPoints < maxRegenHealth &&
      time::Now() > timeLastDamaged + healthRegenDelay) {
    HealPlayer(healthRegenRate * time::Delta());
  }
}

void FPSPlayer::SteerTimeScale() {
  const Handle<AudioSource> voice = object().Get<AudioSource>();
  if (InputComponent->bulletTimePress) {
    bulletTimeActive = !bulletTimeActive;
    PlayEffect(voice, bulletTimeActive ? enterBulletTimeFx : exitBulletTimeFx);
  }
  const float scale = time::Scale();
  if (voice) voice->pitch = scale;
  // A scale of 0 is a pause. Easing it here would start the game again without a second press.
  if (scale <= 0.0f) return;

  const float step = 3.0f * time::Delta();
  if (bulletTimeActive) {
    time::SetScale(MoveTowards(scale, bulletTimeSpeed, step));
  } else {
    // Within 0.05 of normal speed the scale snaps to exactly 1. The slow motion set by Die is
    // eased back here too: with a step of 0.06, 0.1 becomes 0.16.
    time::SetScale(std::abs(1.0f - scale) > 0.05f ? MoveTowards(scale, 1.0f, step) : 1.0f);
  }
}

void FPSPlayer::PhysicsUpdate() {
  RollWeaponCamera();
  if (InputComponent->exitHold) app::Quit();
  if (InputComponent->restartHold) Restart();
  UpdateZoom();
  UpdateCrosshair();
  CastUseRay();
}

void FPSPlayer::Restart() {
  // A restart can come during a pause or slow motion, so normal speed is restored before the fade.
  time::SetScale(1.0f);
  if (const auto& fader = LevelLoadFade_New::instance) {
    fader->FadeAndLoadLevel(colors::kBlack, 2.0f, false);
  }
  restarting = true;
  for (const Handle<Object>& child : children) {
    for (RigPart* part : child->GetAllInChildren<RigPart>()) part->SetEnabled(false);
  }
}

void FPSPlayer::OnCollisionEnter(const Collision& collision) {
  const Object& other = collision.other.object();
  // The tag is tested first, so the component is looked up just for flesh. Bumping into a soldier
  // in stealth mode sends him to attack.
  EnemyAI* soldier = other.tag() == tags::kFlesh ? other.Get<EnemyAI>() : nullptr;
  if (soldier && soldier->isStealthMode) soldier->GoToAttack();
}

}  // namespace game
