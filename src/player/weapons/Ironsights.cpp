/*
 * Works out where the held weapon sits and how wide both cameras see. Each frame first moves the
 * cameras and the weapon towards the targets left by the frame before, and then sets new ones:
 * ChooseCarry fills in the offsets for rest, walk or sprint, and PoseAimed or PoseAtHip combines
 * them into nextPos. Both poses end by feeding the camera bobs.
 */
#include "player/weapons/Ironsights.h"

#include "engine/render/Camera.h"
#include "engine/ui/controls/Slider.h"
#include "missions/GUIManagerInGame.h"
#include "player/MissionStatus.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/HorizontalBob.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/camera/VerticalBob.h"
#include "player/character/FPSPlayer.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

namespace {

constexpr float kKickBackTime = 0.1f;
constexpr float kSprintLift = 0.015f;
constexpr float kLowSideMove = -0.0125f;
/// A longer fall takes the weapon out of the sprint carry.
constexpr float kStumble = 0.75f;

bool HoldsSniperRifle() { return GameState::GetInstance().CurrentWeaponIsSniper(); }

}  // namespace

void Ironsights::Start() {
  nextFov = defaultFov;
  nextPos = newPos = heldWeapon().weaponUnzoomPosition;
}

void Ironsights::Update() {
  if (!status::Begun() || !status::TimeRuns()) return;
  UpdateCameras();
  PlaceWeapon();
  ChooseCarry();
  if (MayAim()) {
    PoseAimed();
  } else {
    PoseAtHip();
  }
}

void Ironsights::UpdateCameras() {
  Camera& view = eye().Require<Camera>();
  float weaponFov = view.fieldOfView - weaponCamFovDiff;
  // A sniper rifle has its own widths: 1 degree when zoomed, else 10 less than the view. At a view
  // of 75 that is 65, where another weapon gets 55 by default.
  if (HoldsSniperRifle()) weaponFov = player().zoomed ? 1.0f : view.fieldOfView - 10.0f;
  inventory().weaponCamera->Require<Camera>().fieldOfView = weaponFov;
  view.fieldOfView = SmoothDamp(view.fieldOfView, nextFov, dampFOV, FovSmoothSpeed, time::Delta());
}

void Ironsights::PlaceWeapon() {
  const WeaponBehavior& weapon = heldWeapon();
  const float frame = time::Delta();
  newPos.x = SmoothDamp(newPos.x, nextPos.x, dampVel.x, yDampSpeed, frame);
  newPos.y = SmoothDamp(newPos.y, nextPos.y, dampVel.y, yDampSpeed, frame);
  newPos.z = SmoothDamp(newPos.z, nextPos.z, dampVel.z, zDampSpeed, frame);

  float kickBack = 0.0f;
  // The kick lasts 0.1 s against a smoothing time of 0.25 s, so a single shot moves the weapon
  // only part of the way to this amount.
  if (time::Now() < weapon.shootStartTime + kKickBackTime) {
    kickBack = player().zoomed ? weapon.kickBackAmtZoom : weapon.kickBackAmtUnzoom;
  }
  zPosRec = SmoothDamp(zPosRec, kickBack, recZDamp, 0.25f, frame);
  weapon.object().SetLocalPosition(newPos + kForward * zPosRec);
}

void Ironsights::ChooseCarry() {
  const FPSRigidBodyWalker& body = walker();
  // These defaults come first: a sprint or the aimed pose may replace the field of view later in
  // the frame, and only CarryAtRest sets the idle sway.
  nextFov = defaultFov;
  idle = {};
  if (!body.moving) {
    CarryAtRest();
  } else if (body.sprintActive && !reloading && body.fallingDistance < kStumble &&
             !player().zoomed) {
    CarryInSprint();
  } else {
    CarryAtWalk();
  }
}

void Ironsights::CarryInSprint() {
  const FPSRigidBodyWalker& body = walker();
  const WeaponBehavior& weapon = heldWeapon();
  bobDivisor = 128.0f;
  // horizontalGunPosAmt is not touched here, so a jump in mid-sprint keeps the sideways offset
  // that the sprint had reached.
  if (body.cancelSprint || body.jumping) {
    gunRunSide = gunRunUp = 1.0f;
    bobMove = -0.01f;
    switchMove = 0.0f;
    return;
  }
  if (body.inputY != 0.0f) nextFov = sprintFov;
  weaponSprintXPositionAmt =
      MoveTowards(weaponSprintXPositionAmt, weapon.weaponSprintPosition.x, 16.0f * time::Delta());
  horizontalGunPosAmt = weaponSprintXPositionAmt + weapon.weaponUnzoomPosition.x;
  gunRunSide = 2.0f;
  // Grows from 1 to 1.4 over 1.6 seconds of sprinting.
  gunRunUp = MoveTowards(gunRunUp, 1.4f, 0.25f * time::Delta());
  bobMove = kSprintLift + weapon.weaponSprintPosition.y;
}

void Ironsights::CarryAtWalk() {
  gunRunSide = gunRunUp = 1.0f;
  weaponSprintXPositionAmt = MoveTowards(weaponSprintXPositionAmt, 0.0f, 16.0f * time::Delta());
  horizontalGunPosAmt = weaponSprintXPositionAmt + heldWeapon().weaponUnzoomPosition.x;
  bobDivisor = 216.0f;
  if (reloading) {
    bobMove = sideMove = 0.0f;
  } else if (SteadiedBySights()) {
    bobDivisor = 96.0f;
    bobMove = 0.0f;
  } else {
    bobMove = Upright() ? -0.005f : -0.01f;
    sideMove = Upright() ? 0.0f : kLowSideMove;
  }
}

void Ironsights::CarryAtRest() {
  horizontalGunPosAmt = heldWeapon().weaponUnzoomPosition.x;
  // Unwinds at 0.25 a second, against 16 at a walk. The line above ignores it, so a sprint resumed
  // soon starts from what is left.
  weaponSprintXPositionAmt = MoveTowards(weaponSprintXPositionAmt, 0.0f, 0.25f * time::Delta());
  bobDivisor = 96.0f;
  const bool level = reloading || player().zoomed || Upright();
  bobMove = level ? 0.0f : -0.005f;
  sideMove = level ? 0.0f : kLowSideMove;
  const float now = time::Now();
  // The two rates differ, so the sway does not retrace one straight line. It reaches 1/800 =
  // 0.00125 each way, and a sixth of that when steadied by the sights.
  idle =
      Vec2(std::sin(1.25f * now), std::sin(1.5f * now)) / (SteadiedBySights() ? 4800.0f : 800.0f);
}

bool Ironsights::SteadiedBySights() const { return player().zoomed && !heldWeapon().melee(); }

// Once crouched is cleared, the rising player counts as upright from 85% of the standing camera
// height on.
bool Ironsights::Upright() const {
  const FPSRigidBodyWalker& body = walker();
  return !body.crouched && body.midPos >= 0.85f * body.standingCamHeight;
}

float Ironsights::JumpMove() const {
  const FPSRigidBodyWalker& body = walker();
  if (!body.jumping && body.fallingDistance <= 1.25f) return 0.0f;
  if (player().zoomed) return -0.01f;
  // The weapon lifts until 0.175 s after airTime and then sinks.
  return time::Now() < body.airTime + 0.175f ? 0.015f : -0.025f;
}

// Everything that moves the weapon in either pose, but for its lag behind the look.
Vec2 Ironsights::Swing() const {
  const WeaponBehavior& weapon = heldWeapon();
  const HorizontalBob& across = object().Require<HorizontalBob>();
  const Vec2 change{gunRunSide * across.translateChange,
                    gunRunUp * object().Require<VerticalBob>().translateChange};
  const Vec2 amount = walker().canRun ? weapon.sprintBobAmount : weapon.walkBobAmount;
  const float bobDir = across.waveslice == 0.0f ? -1.0f : 1.0f;
  // With a divisor of 96 and a 0.02 s frame the factor is 0.0625, and with 216 about 0.028. The
  // frame time divides here, so Swing must not run in a frame of zero length.
  const Vec2 bob = change * amount * (bobDir * 0.12f / time::Delta() / bobDivisor);
  return idle + bob + Vec2(0.0f, JumpMove() + jumpAmt + climbMove + switchMove + bobMove);
}

bool Ironsights::MayAim() const {
  const WeaponBehavior& weapon = heldWeapon();
  const PlayerWeapons& weapons = inventory();
  const float now = time::Now();
  // The zoomed flag alone does not bring up the sights: the weapon must also be ready after a
  // switch, out of its sprint pose and done reloading. Until then PoseAtHip applies, though the
  // carry is already steadied.
  return SteadiedBySights() && player().hitPoints > 1.0f && !reloading &&
         weapons.currentWeapon != PlayerWeapons::kUnarmedSlot &&
         now > weapons.switchTime + weapon.readyTime && weapon.outOfSprintPose() &&
         now > weapon.reloadLastStartTime + weapon.reloadLastTime;
}

void Ironsights::PoseAimed() {
  const WeaponBehavior& weapon = heldWeapon();
  nextFov = weapon.zoomFOV;
  const auto& hud = GUIManagerInGame::instance;
  if (HoldsSniperRifle() && hud && hud->sniperZoomSlider) {
    ShowScope(true);
    // The slider runs backwards: with limits of 10 and 40, say, a value of 40 gives a view of 10
    // degrees.
    nextFov = hud->maxZoom + hud->minZoom - hud->sniperZoomSlider->value();
  }
  FovSmoothSpeed = yDampSpeed = 0.09f;
  zDampSpeed = 0.15f;
  nextPos = weapon.weaponZoomPosition + Vec3(Swing() + Vec2(side, raise) / 1.5f, 0.0f);
  SetSights(true);
  EaseBob(zoomBob);
  SetBobSpeed(zoomBob);
  FeedBobs(HBamt, GBamt);
}

void Ironsights::PoseAtHip() {
  ShowScope(false);
  FovSmoothSpeed = 0.18f;
  yDampSpeed = inventory().switching ? 0.2f : 0.18f;
  zDampSpeed = 0.1f;
  const Vec3 hip = heldWeapon().weaponUnzoomPosition;
  const Vec2 carried{horizontalGunPosAmt + sideMove + walker().leanAmt / 60.0f, hip.y};
  nextPos = Vec3(carried + Swing() + Vec2(side, raise), hip.z);
  SetSights(false);
  // Must follow the assignment of nextPos, whose z it replaces in a sprint.
  BobAtHip();
}

void Ironsights::SetSights(bool up) {
  walker().zoomSpeed = up;
  SmoothMouseLook& look = *player().MouseLookComponent;
  look.sensitivityAmt = look.sensitivity * (up ? zoomSensitivity : 1.0f);
  // Speed and sensitivity are set on each call, but the sound plays only when the sights change.
  // zoomSfxState is true while they are down.
  if (up == aiming()) return;
  zoomSfxState = !up;
  if (heldWeapon().melee() || heldWeapon().unarmed) return;
  PlayEffectAt(up ? sightsUpSnd : sightsDownSnd, eye().position());
}

void Ironsights::ShowScope(bool shown) {
  const auto& hud = GUIManagerInGame::instance;
  if (!hud || !hud->sniperZoomSlider) return;
  Object& slider = hud->sniperZoomSlider->object();
  // The slider's own active state records whether the scope is up, so the poses can call this
  // every frame at little cost.
  if (slider.activeSelf() == shown) return;
  slider.SetActive(shown);
  if (hud->sniperZoomScope) hud->sniperZoomScope->SetActive(shown);
  inventory().weaponCamera->SetActive(!shown && !player().dead());
  for (const Handle<Object>& widget : hud->offOnSniperZoom) {
    if (widget) widget->SetActive(!shown);
  }
}

}  // namespace game
