/*
 * Turns the view rig from the drag that Aim stores, and passes movement, boost and jumps on to the
 * motor that Start finds. Each Update adds drag and drift to two angles, then builds the rotation
 * anew from the starting one, so rounding errors do not pile up in it. PhysicsUpdate separately
 * bobs the camera around the pose stored in Start.
 */
#include "player/look/FPSController.h"

#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "foundation/GameState.h"
#include "player/MissionStatus.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"
#include "player/controls/SensitivityManager.h"
#include "player/look/CharacterMotor.h"

namespace game {

namespace {

constexpr float kFiringSlowdown = 2.8f;
/// The field of view at which a scope leaves the look speed as it is.
constexpr float kPlainFieldOfView = 60.0f;

float ClampAngle(float angle, float low, float high) {
  // The remainder keeps its sign, so 370 becomes 10 and -370 becomes -10 before the limits apply.
  return Clamp(std::fmod(angle, 360.0f), low, high);
}

}  // namespace

void FPSController::Aim(Vec2 direction, bool mUsed) {
  mouseDirection = direction;
  mouseUsed = mUsed;
}

void FPSController::Boost(float factor) { motor->boostMults = factor; }
void FPSController::Move(Vec3 direction) { motor->inputMoveDirection = direction; }
void FPSController::Jump(bool held) { motor->inputJump = held; }
// True shows the weapon camera, false hides it.
void FPSController::HideGun(bool shown) { player().weaponCameraObj->SetActive(shown); }

void FPSController::Start() {
  motor = object().Get<CharacterMotor>();
  originalRotation = object().localRotation();
  if (!FPSCamera) FPSCamera = Handle(object().GetInChildren<Camera>())->object();
  localCameraPositionTemp = FPSCamera->localPosition();
  localCameraRotationTemp = FPSCamera->localRotation();
}

float FPSController::Sensitivity() const {
  const auto& settings = SensitivityManager::instance;
  const float chosen = settings ? settings->sensitivity : SensitivityManager::kDefault;
  // Firing outranks zoom: the scope's factor is ignored while fireHold is set.
  if (controls().fireHold) return chosen / kFiringSlowdown;
  if (!player().zoomed || !GameState::GetInstance().CurrentWeaponIsSniper()) return chosen;
  // A field of view of 15 gives a quarter of the chosen speed.
  return eye().Require<Camera>().fieldOfView / kPlainFieldOfView * chosen;
}

void FPSController::Update() {
  if (!motor || !status::Playing() || !status::Begun() || status::HeldByReviveOffer()) return;
  motor->boostMults += (1.0f - motor->boostMults) * time::Delta();
  stunY -= stunY / 20.0f;

  Turn(Jitter() * breathHolderVal);
  // The stun is added here and not to rotationY, so the view returns to the old aim as it fades.
  object().SetLocalRotation(originalRotation * Euler(-(rotationY + stunY), rotationX, 0.0f));
  breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10.0f;
}

Vec2 FPSController::Jitter() {
  if (!Noise) return noisedelta = {};
  // With the default noise of 0.1 the pull stays within 0.2 degrees, and the drift closes a
  // hundredth of the gap each frame.
  const Vec2 pull{noiseX * std::cos(time::Now()) * random::Range(-10, 10) / 5.0f,
                  noiseY * std::sin(time::Now()) * random::Range(-10, 10) / 5.0f};
  return noisedelta += (pull - noisedelta) / 100.0f;
}

void FPSController::Turn(Vec2 jitter) {
  const Vec2 drag = mouseDirection * Vec2(sensitivityXMult, sensitivityYMult) * Sensitivity();
  // Touch drags grow downwards, hence the flipped y, and count as a speed; the other kind is
  // divided by delayMouse and ignores the frame time.
  const Vec2 turn =
      mouseUsed ? (drag + jitter) / delayMouse : Vec2(drag.x, -drag.y) * time::Delta() + jitter;
  rotationX = ClampAngle(rotationX + turn.x, minimumX, maximumX);
  rotationY = ClampAngle(rotationY + turn.y, minimumY, maximumY);
}

void FPSController::PhysicsUpdate() {
  const auto* controller = object().Get<CharacterController>();
  if (!controller || !FPSCamera) return;
  const float pace = 0.5f * Length(controller->velocity());
  const float frequency = pace > 6.0f ? 1.8f : (pace > 1.0f ? 1.0f : 0.0f);
  const float amplitude = pace > 6.0f ? 2.0f : 1.0f;
  const float phase = frequency * time::PhysicsNow();
  // Height swings twice as fast as sway, so the target follows an arc that is highest in the
  // middle.
  const Vec3 bob{0.2f * std::sin(5.0f * phase), 0.3f * std::cos(10.0f * phase), 0.0f};

  const float share = 3.0f * time::Delta();
  localCameraRotationOffset = Lerp(localCameraRotationOffset, kZero, share);
  const Quat rest = Euler(EulerAngles(localCameraRotationTemp) + localCameraRotationOffset);
  FPSCamera->SetLocalPosition(
      Lerp(FPSCamera->localPosition(), localCameraPositionTemp + bob * amplitude, share));
  FPSCamera->SetLocalRotation(Lerp(FPSCamera->localRotation(), rest, share));
}

}  // namespace game
