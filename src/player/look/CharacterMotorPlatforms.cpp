/*
 * Carries the character along with the platform it stands on. PickUpPlatform adopts the platform
 * hit in the latest move, RememberPlaceOnPlatform stores the character's place on it at the end of
 * a step, and MoveWithPlatform replays the platform's motion since then in the next one.
 * MeasurePlatform derives the platform's speed, which jumps and falls can take along and landings
 * subtract.
 */
#include "player/look/CharacterMotor.h"

namespace game {

bool CharacterMotor::RidesPlatform() const {
  return movingPlatform.enabled && movingPlatform.activePlatform &&
         (grounded || movingPlatform.movementTransfer == MovementTransferOnJump::PermaLocked);
}

bool CharacterMotor::TakesPlatformVelocity() const {
  const MovementTransferOnJump transfer = movingPlatform.movementTransfer;
  return movingPlatform.enabled && (transfer == MovementTransferOnJump::InitTransfer ||
                                    transfer == MovementTransferOnJump::PermaTransfer);
}

void CharacterMotor::MeasurePlatform() {
  CharacterMotorMovingPlatform& ride = movingPlatform;
  if (!ride.activePlatform) {
    ride.platformVelocity = kZero;
    return;
  }
  if (!ride.newPlatform) {
    // Compares the same local point under the old and the new matrix: 0.1 in 0.02 seconds gives a
    // speed of 5.
    const Vec3 before = ride.lastMatrix * Vec4(ride.activeLocalPoint, 1.0f);
    const Vec3 now = ride.activePlatform->TransformPoint(ride.activeLocalPoint);
    ride.platformVelocity = (now - before) / time::Delta();
  }
  ride.lastMatrix = ride.activePlatform->matrix();
  ride.newPlatform = false;
}

void CharacterMotor::MoveWithPlatform() {
  const CharacterMotorMovingPlatform& ride = movingPlatform;
  const Object& platform = *ride.activePlatform;
  const Vec3 carried = platform.TransformPoint(ride.activeLocalPoint) - ride.activeGlobalPoint;
  if (carried != kZero) controller->Move(carried);

  // The platform's turn since the place was remembered; only its yaw is used, which keeps the
  // character upright.
  const Quat turned =
      platform.rotation() * ride.activeLocalRotation * Inverse(ride.activeGlobalRotation);
  object().Turn({0.0f, DeltaAngle(0.0f, EulerAngles(turned).y), 0.0f});
}

void CharacterMotor::PickUpPlatform() {
  CharacterMotorMovingPlatform& ride = movingPlatform;
  // Without a hit the last platform stays active, as PermaLocked needs in mid-air.
  if (!ride.enabled || !ride.hitPlatform || ride.hitPlatform == ride.activePlatform) return;
  ride.activePlatform = ride.hitPlatform;
  ride.lastMatrix = ride.hitPlatform->matrix();
  ride.newPlatform = true;
}

void CharacterMotor::RememberPlaceOnPlatform() {
  CharacterMotorMovingPlatform& ride = movingPlatform;
  // Height of the centre of the capsule's lower sphere: height 2, radius 0.5 and centre 0 give
  // -0.5.
  const float foot = controller->center().y - controller->height() * 0.5f + controller->radius();
  ride.activeGlobalPoint = object().position() + kUp * foot;
  ride.activeLocalPoint = ride.activePlatform->InverseTransformPoint(ride.activeGlobalPoint);
  ride.activeGlobalRotation = object().rotation();
  ride.activeLocalRotation = Inverse(ride.activePlatform->rotation()) * ride.activeGlobalRotation;
}

// The speed of a new platform is known only after two steps.
Routine CharacterMotor::SubtractNewPlatformVelocity() {
  if (movingPlatform.newPlatform) {
    // Held across the waits to notice a change of platform.
    const Handle<Object> platform = movingPlatform.activePlatform;
    co_await NextPhysicsStep();
    co_await NextPhysicsStep();
    if (grounded && platform == movingPlatform.activePlatform) co_await NextFrame();
  }
  movement.velocity -= movingPlatform.platformVelocity;
}

}  // namespace game
