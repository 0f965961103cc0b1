#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "player/RigPart.h"
#include "player/Sounds.h"

namespace game {

/// One weapon in the player's hands: firing, reloading, and where its hits go.
class WeaponBehavior final : public RigPart {
 public:
  /// Carries the clip player of the model.
  Handle<Object> weaponMesh;
  Prefab weaponDropObj;
  int weaponNumber = 0;
  bool haveWeapon = false;
  /// The hands of an action (grenade, goggles) rather than a weapon.
  bool isGrenade = false;
  bool unarmed = false;
  bool droppable = true;
  bool addsToTotalWeaps = true;
  bool dropWillDupe = false;
  bool showAimingCrosshair = true;

  int bulletsLeft = 0;
  int bulletsPerClip = 30;
  /// Rounds for each step of a reload; a whole magazine, unless it is smaller than that.
  int bulletsToReload = 50;
  int ammo = 150;  ///< The reserve.
  int maxAmmo = 999;

  int damage = 10;
  float damageX = 15.0f;  ///< Percent more damage at point-blank range.
  int force = 200;
  float range = 100.0f;
  float fireRate = 0.097f;  ///< Seconds between shots.
  float accuracy = 100.0f;  ///< Percent of shots that hit `targetWidth` at full range.
  float targetWidth = 0.7f;
  int projectileCount = 1;
  bool semiAuto = false;
  bool burstFire = false;
  int burstShots = 3;
  bool silentShots = false;
  bool fireableUnderwater = true;
  /// Seconds from the start of a swing to the blow; 0 for a gun.
  float meleeSwingDelay = 0.0f;
  LayerMask bulletMask = 0;

  float readyTime = 0.6f;
  float reloadTime = 1.75f;  ///< Of a magazine, or of one step.
  float reloadLastTime = 1.2f;
  float fireAnimSpeed = 1.0f;
  float reloadAnimSpeed = 1.15f;
  float shellRldAnimSpeed = 0.7f;
  float readyAnimSpeed = 1.0f;

  // The pose, relative to the eye. The sprint's x and y are added to the hip's.
  Vec3 weaponUnzoomPosition{-0.02f, 0.0127f, 0.0f};
  Vec3 weaponZoomPosition{-0.07f, 0.032f, 0.0f};
  Vec3 weaponSprintPosition{0.075f, 0.0075f, 0.0f};
  Vec3 gunAnglesTarget;
  bool canZoom = true;
  float zoomFOV = 55.0f;
  bool PistolSprintAnim = false;
  float swayAmountUnzoomed = 1.0f;
  float swayAmountZoomed = 1.0f;
  Vec2 sprintBobAmount{1.0f, 1.0f};
  Vec2 walkBobAmount{1.0f, 1.0f};

  float kickUp = 7.0f;
  float kickSide = 2.0f;
  float kickBackAmtUnzoom = -0.025f;
  float kickBackAmtZoom = -0.0175f;
  /// A climb of the view that stays after the burst.
  bool useViewClimb = false;
  float viewClimbUp = 1.0f;
  float viewClimbSide = 1.0f;
  float viewClimbRight = 0.75f;
  bool useRecoilIncrease = false;
  int shotsBeforeRecoil = 4;
  float viewKickIncrease = 1.75f;

  /// Carries a Billboard.
  Handle<Object> muzzleFlash;
  Handle<Object> muzzleLightObj;
  float muzzleLightDelay = 0.1f;
  float muzzleLightReduction = 100.0f;

  /// A spent case is a body, and a model that follows it.
  Prefab shellPrefabRB;
  Prefab shellPrefabMesh;
  Handle<Object> shellEjectPosition;
  Vec3 shellScale = kOne;
  float shellEjectDelay = 0.0f;
  float shellForce = 0.2f;
  float shellUp = 0.75f;
  float shellSide = 1.0f;
  float shellForward = 0.1f;
  float shellRotateUp = 0.25f;
  float shellRotateSide = 0.25f;
  float shellDuration = 5.0f;

  Sound fireSnd;
  Sound reloadSnd;
  Sound reloadLastSnd;
  Sound noammoSnd;
  Sound readySnd;

  // The state that others read.
  /// A shot was fired a moment ago; enemies hear it.
  bool shooting = false;
  float shootStartTime = -1.0f;
  bool canShoot = true;
  bool sprintState = false;  ///< The weapon is up, out of the sprint pose.
  bool isSprinting = false;
  bool lastReload = false;
  float reloadLastStartTime = -kInfinity;
  /// The aim rests on an enemy.
  bool targetlock = false;
  bool hitObject = false;
  float aimDistance = 0.0f;  ///< In whole metres.
  Vec3 hitPoint;

  /// Tries to fire one shot now.
  void Fire();
  Routine Reload();
  Routine SpawnShell();
  /// Not normalised.
  Vec3 SprayDirection() const;
  void HitObject(const RayHit& hit, Vec3 direction);
  void ResetSprintShootVariables();

  bool melee() const { return meleeSwingDelay != 0.0f; }
  bool loadsInSteps() const { return bulletsToReload < bulletsPerClip; }
  bool full() const { return ammo >= maxAmmo && bulletsLeft >= bulletsPerClip; }
  bool outOfSprintPose() const { return sprintPoseTime() < 0.35f; }

  // The steps of a switch.
  void AbortReload();
  void Lower(bool running);
  void Raise(bool running);
  void Stow();

  int priority() const override { return order::kWeapon; }

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void PhysicsUpdate() override;
  void Aim();
  void ReportAmmo() const;
  void PlayModelClip(std::string_view name, float speed, float fade = 0.35f);
  void PlayHandlingSound(const Sound& sound, float pitch = 1.0f);
  bool Ready() const;
  float SinceShot() const { return time::Now() - shootStartTime; }

  ClipPlayer::Playback* sprintClip() const;
  /// 0 with the weapon up and 1 in the sprint pose; it runs on past both.
  float sprintPoseTime() const;
  void PlaySprintClip(float from, float speed, float fade);
  void UpdateFirePermission();
  bool OutOfSprint() const;
  void CountAsUp();
  void UpdateSprintPose();

  void PullTrigger();
  void ContinueBurst();
  void ClickWhenDry();
  bool ReloadBlocksFire() const;
  void ShootInSprintAfter(float seconds);
  Routine ShootAfter(float seconds);
  Routine FireOneShot();
  void Swing();
  void Discharge();
  void Stab(Vec3 direction);
  void Shoot(Vec3 direction);
  void RaiseAlarm() const;
  void WeaponKick();
  void ClimbView(float up, float side);
  void MuzzFlash();
  void FadeMuzzleFlash();

  bool WantsAutomaticReload() const;
  bool MayReload() const;
  void StartMagazineChange();
  /// True when more steps follow.
  bool LoadOneStep();
  int TakeFromReserve(int rounds);

  static bool IsPartOfHud(Object& struck);
  float DamageAtAimedDistance() const;
  void RouteHit(Object& struck, Vec3 direction);
  void HitWorld(Object& struck);
  void HitEnemyBody(Object& struck, Vec3 direction);
  void HitProp(Object& struck);
  void HitHeadOrHostage(Object& struck, Vec3 direction);
  void CountHit();

  Handle<Object> knifeLeftLimit;
  Handle<Object> knifeRightLimit;
  Vec3 gunAngleVel;
  float startTime = -kInfinity;
  float recoveryTime = 0.0f;
  float reloadEndTime = 0.0f;
  float muzzleFlashReduction = 6.5f;
  float muzzleFlashAlpha = 0.0f;
  int bulletsReloaded = 0;
  int bulletsJustFired = 0;
  int burstShotsFired = 0;
  int hitCount = 0;
  bool onceHit = true;
  bool semiState = false;
  bool burstState = false;
  bool burstHold = false;
  bool swingSide = false;
  bool cantFireState = false;
  bool waterFireState = false;
  bool sprintAnimState = false;
  bool sprintingAndShooting = false;
  bool shootInSprint = false;
  bool lastZoomState = false;
};

}  // namespace game
