/*
 * Polls the axes each frame, walks the body and passes sprint requests on through StickSprint.
 * Update first deals with the two states that hold the player still, then takes the keyboard's
 * axes or, failing those, the stick's. prevMov keeps the last input, so that a release is handled
 * on the first frame without any.
 */
#include "player/controls/PlayerMovement.h"

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "player/MissionStatus.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

namespace {

// Between the two a sprint neither starts nor stops.
constexpr float kSprintStarts = 0.9f;
constexpr float kSprintStops = 0.5f;

Vec3 ReadAxes(Axis sideways, Axis forward) {
  return {input::GetAxis(sideways), 0.0f, input::GetAxis(forward)};
}

}  // namespace

void PlayerMovement::Update() {
  if (status::HeldByReviveOffer()) {
    // Or the body would sprint on behind the offer.
    On_JoystickMoveEnd();
    return;
  }
  if (status::WalkingLocked()) {
    movement = kZero;
    StopSprintShooting();
    On_JoystickMoveEnd();
    return;
  }

  movement = ReadAxes(Axis::Right, Axis::Forward) * keyboardTilt;
  if (movement == kZero) movement = ReadAxes(Axis::Horizontal, Axis::Vertical);
  Boost();
  if (movement != kZero) {
    // The step is built in the player's own axes and then turned to face his way. A full forward
    // push without boost covers 6 units a second.
    const Vec3 step = movement * Vec3(speedX, 0.0f, speedZ) * (time::Delta() * NOS);
    walker().body->Walk(object().TransformDirection(step));
    On_JoystickMove();
  } else {
    StopSprintShooting();
    if (prevMov != kZero) On_JoystickMoveEnd();
  }
  prevMov = movement;
}

// The factor grows by 0.1 a frame, so it takes about 40 frames to get from 1 to 5; letting go of
// both keys drops it to 1 at once.
void PlayerMovement::Boost() {
  if (!input::KeyHeld(Key::LeftAlt) && !input::KeyHeld(Key::RightAlt)) {
    NOS = 1.0f;
  } else if (NOS < 5.0f) {
    NOS += 0.1f;
  }
}

void PlayerMovement::On_JoystickMove() {
  MarkMoving();
  // Only the forward part counts, so walking backwards or straight sideways ends a sprint.
  if (movement.z < kSprintStops) {
    AskForSprint(false);
    StopSprintShooting();
  } else if (movement.z >= kSprintStarts) {
    joystickended = false;
    AskForSprint(true);
    heldWeapon().isSprinting = true;
  }
}

void PlayerMovement::On_JoystickMoveEnd() {
  MarkAtRest();
  joystickended = true;
}

void PlayerMovement::StopSprintShooting() {
  heldWeapon().isSprinting = false;
  heldWeapon().ResetSprintShootVariables();
}

}  // namespace game
