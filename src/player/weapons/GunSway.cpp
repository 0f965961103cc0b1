/*
 * Sets the weapon holder's rotation from the camera holder's each frame and works out how far the
 * weapon trails the look. Update eases the bob factors, then Lag writes side and raise into
 * pose(), where Ironsights adds them to the weapon's position, and localRoll, which Update uses at
 * once for the final roll.
 */
#include "player/weapons/GunSway.h"

#include "player/MissionStatus.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/HorizontalBob.h"
#include "player/character/FPSPlayer.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

void GunSway::Start() {
  trailingAngles = Vec2(cameraObj->eulerAngles());
  targetRotationRoll = trailingAngles.y;
}

void GunSway::Update() {
  if (!status::Begun() || !status::TimeRuns()) return;
  EaseBobTurn();
  Lag(ChooseLimits());

  const Vec3 look = cameraObj->localEulerAngles();
  // The roll stays close to the eye's own: in a 0.02 s frame it moves at most 0.00125 degrees
  // towards the camera holder's.
  const float roll = MoveTowardsAngle(eye().localEulerAngles().z, look.z, 0.0625f * time::Delta());
  const float step = playerObj->Require<HorizontalBob>().dampOrg;
  object().SetLocalEulerAngles({look.x, look.y + step * gunBobYaw,
                                roll + localRoll - step * gunBobRoll - 10.0f * walker().leanPos});
}

GunSway::Limits GunSway::ChooseLimits() const {
  const WeaponBehavior& weapon = heldWeapon();
  const bool running = walker().canRun;
  const bool aimed = !running && player().zoomed && !pose().reloading && !weapon.melee();
  const float amount = aimed ? weapon.swayAmountZoomed : weapon.swayAmountUnzoomed;
  const float swing = swayAmount * amount;
  const float roll = rollSwayAmount * amount;
  if (running) return {swing * 0.02f, swing * 0.000025f, 0.0f};
  if (aimed) return {swing * 0.025f, swing * 0.0001f, roll * 0.075f};
  return {swing * 0.035f, swing * 0.00015f, roll * 0.025f};
}

void GunSway::EaseBobTurn() {
  const float step = 60.0f * time::Delta();
  if (walker().canRun) {
    // With the default amounts the yaw factor heads for 12 here and for -16 in the other branch,
    // so the turn with each step changes sign. A value may pass its mark by up to one step.
    if (gunBobYaw < 12.0f * sprintBobYawAmount) gunBobYaw += step;
    if (gunBobRoll < 15.0f * sprintBobRollAmount) gunBobRoll += step;
  } else {
    if (gunBobYaw > -16.0f * walkBobYawAmount) gunBobYaw -= step;
    if (gunBobRoll > 15.0f * walkBobRollAmount) gunBobRoll -= step;
  }
}

// Measured in the world, as it is the whole view rig that the look turns.
void GunSway::Lag(const Limits& limits) {
  const float frame = time::Delta();
  const Vec3 look = cameraObj->eulerAngles();
  const auto offset = [&](float from, float to) {
    // At the default dampSpeed the trailing angle nearly catches up within a frame, so dividing by
    // the frame time makes the lag a turning speed. At 90 degrees a second, unaimed and with
    // amounts of 1, that is 90 * 0.00015 = 0.0135, under the limit of 0.035.
    const float lag = DeltaAngle(from, to) * limits.swingSpeed / frame;
    return Clamp(lag, -limits.swingAmt, limits.swingAmt);
  };
  pose().side = -offset(trailingAngles.y, look.y);
  pose().raise = offset(trailingAngles.x, look.x);
  const float bank = -3.0f * limits.rollSpeed * DeltaAngle(targetRotationRoll, look.y);
  localRoll = LerpAngle(localRoll, bank, 5.0f * frame);

  // The angles move on only after the offsets are measured from the old ones.
  for (int axis : {0, 1}) {
    trailingAngles[axis] =
        SmoothDampAngle(trailingAngles[axis], look[axis], trailingVelocity[axis], dampSpeed, frame);
  }
  targetRotationRoll = SmoothDampAngle(targetRotationRoll, look.y, rollVelocity, 0.075f, frame);
}

}  // namespace game
