/*
 * Runs the aiming side of each physics step: the roll of the weapon camera, the zoom, the
 * crosshair and the use ray. The zoom and the ray both compare the button with its state in an
 * earlier step, so that one press acts once. UpdateCrosshair also decides the autofire lock, which
 * InputControl reads as a held trigger.
 */
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/PrefKeys.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/character/FPSPlayer.h"
#include "player/character/Usable.h"
#include "player/controls/InputControl.h"
#include "player/pickups/UsePickups.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

namespace {

constexpr Color kLockedReticle{1.0f, 0.05f, 0.05f};

/// A longer press of the zoom button ends the zoom on its release.
float ZoomDelay(Ironsights::zoomType mode) {
  // With hold, nearly any press outlasts the delay, so release ends the zoom. With toggle, 999
  // seconds is out of reach in practice, so the next press ends it. Otherwise a tap of up to 0.4
  // seconds leaves the zoom on.
  if (mode == Ironsights::zoomType::hold) return 0.0f;
  return mode == Ironsights::zoomType::toggle ? 999.0f : 0.4f;
}

}  // namespace

void FPSPlayer::RollWeaponCamera() {
  const Quat rest = Euler(0.0f, 0.0f, zoomed ? 359.99f : 355.0f);
  // Each step covers a fifth of the angle that is left, so the roll slows as it nears its rest: 5
  // degrees become 4, then 3.2.
  weaponCameraObj->SetLocalRotation(Slerp(weaponCameraObj->localRotation(), rest, 0.2f));
}

void FPSPlayer::UpdateZoom() {
  const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
  // A reload or a move while prone makes this false just as letting go of the button does, and so
  // counts as a release below.
  const bool wanted = InputComponent->zoomHold &&
                      PlayerWeaponsComponent->CurrentWeaponBehaviorComponent->canZoom &&
                      !IronsightsComponent->reloading && !walker.proneMove && !walker.hideWeapon;
  if (wanted && !zoomStartState) {
    zoomStart = time::Now();
    zoomed = !zoomed;
  } else if (!wanted && zoomStartState) {
    const float zoomDelay = ZoomDelay(IronsightsComponent->zoomMode);
    // The limit shrinks with the time scale: at 0.35, a delay of 0.4 becomes 0.14.
    if (time::Now() - zoomStart > zoomDelay * time::Scale()) zoomed = false;
  }
  // Must be stored after the comparisons above, which detect a press or release by the change from
  // the last step.
  zoomStartState = wanted;
  if (walker.proneMove) zoomed = false;
}

void FPSPlayer::UpdateCrosshair() {
  const WeaponBehavior& weapon = *PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
  const bool shown = crosshairEnabled && weapon.showAimingCrosshair;
  autofireTargetLocked = shown && weapon.targetlock &&
                         prefs::GetInt(keys::kAutoFire) == keys::kOn &&
                         GameState::GetInstance().AutoFireValid();
  ShowReticle(shown && !dead(), weapon.targetlock);
}

void FPSPlayer::ShowReticle(bool shown, bool locked) {
  // A hidden reticle is drawn with zero alpha, so the image itself stays active.
  reticleColor = (locked ? kLockedReticle : colors::kWhite).WithAlpha(shown ? reticleAlpha : 0.0f);
  if (crosshairImage) crosshairImage->color = reticleColor;
}

void FPSPlayer::CastUseRay() {
  FPSRigidBodyWalker& walker = *FPSWalkerComponent;
  const PlayerWeapons& weapons = *PlayerWeaponsComponent;
  const bool handsFree = !IronsightsComponent->reloading && !weapons.switching &&
                         !weapons.CurrentWeaponBehaviorComponent->lastReload &&
                         !walker.holdingObject;
  const bool settled =
      (!walker.canRun || walker.inputY == 0.0f) && time::Now() > walker.sprintStopTime + 0.4f;
  // Comes before the early return, so that a release during a reload or sprint still counts.
  // Otherwise the next press would be ignored.
  if (!InputComponent->useHold) pickUpBtnState = true;
  if (!handsFree || !settled) return;

  const auto hit = physics::Raycast(mainCamTransform->position(), mainCamTransform->forward(),
                                    walker.playerHeightMod + 2.1f, rayMask, Triggers::Include);
  if (!hit || hit->object().tag() != kUsableTag || !pickUpBtnState) return;
  // The reticle is chosen without a press, so that it can show what a press would do.
  pickupTex = ReticleFor(hit->object());
  if (!InputComponent->useHold) return;
  hit->object().SendUpwards(&Usable::PickUpItem);
  hit->object().SendUpwards(&Usable::ActivateObject);
  // Blocks further use until the button is let go, so holding it while looking around takes one
  // item, not several.
  pickUpBtnState = false;
  walker.cancelSprint = true;
}

Texture FPSPlayer::ReticleFor(const Object& usable) const {
  if (const auto* offered = usable.Get<WeaponPickup>()) {
    const PlayerWeapons& weapons = *PlayerWeaponsComponent;
    const bool full = weapons.totalWeapons >= weapons.maxWeapons;
    if (weapons.Slot(offered->weaponNumber).haveWeapon ||
        (full && weapons.CurrentWeaponBehaviorComponent->dropWillDupe)) {
      return noPickupReticle;
    }
    // With full hands and the swap reticle turned off, the choice falls through to the pickup's
    // own reticle or the default.
    if (full && useSwapReticle) return swapReticle;
  }
  const auto* pickup = usable.Get<UsePickup>();
  return pickup && pickup->reticle ? pickup->reticle : pickupReticle;
}

}  // namespace game
