/*
 * Works out the eye's pose once per frame and puts the camera there. In LateUpdate, Follow smooths
 * the position after the body, Kick builds the rotation and DipOnLanding passes a landing dip to
 * the weapon pose; once dead is set, a glide to a death viewpoint replaces them. PlaceEye writes
 * the stored pose to the transforms, and Update calls it again in the next frame.
 */
#include "player/camera/CameraKick.h"

#include "engine/animation/ClipPlayer.h"
#include "player/MissionStatus.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/WorldRecenter.h"
#include "player/character/FPSPlayer.h"
#include "player/weapons/Ironsights.h"

namespace game {

namespace {

constexpr float kClipFade = 0.35f;
constexpr float kPlatformSmoothing = 0.025f;
constexpr float kShortestDipFall = 1.25f;

}  // namespace

void CameraKick::PlayClip(std::string_view name, float speed) {
  ClipPlayer* clips = object().Get<ClipPlayer>();
  ClipPlayer::Playback* clip = clips ? clips->Find(name) : nullptr;
  if (!clip) return;
  clips->Rewind(name);
  clip->speed = speed;
  clips->CrossFade(name, kClipFade);
}

void CameraKick::Start() {
  if (!status::InTraining()) index = random::Range(0, static_cast<int>(deathTransform.size()));
  // Starting from the body's place keeps the first frames from gliding in from the origin.
  tempLerpPos = playerObj->position();
  eyePosition = tempLerpPos + kUp * walker().midPos;
  eyeRotation = object().localRotation();
  PlaceEye();
}

// Since the last picture the view rig has turned, and its motor and bob have nudged the camera.
// Shots must leave from the place where the player saw himself standing.
void CameraKick::Update() {
  if (!JustRecentred()) PlaceEye();
}

void CameraKick::LateUpdate() {
  if (!status::TimeRuns()) return;
  if (dead) {
    FallToDeathViewpoint();
  } else {
    Follow();
    Kick();
    DipOnLanding();
  }
  PlaceEye();
}

void CameraKick::PlaceEye() {
  if (viewRig) viewRig->SetPosition(playerObj->position());
  // Moving a parent carries its children along, so the camera itself is placed after its holder.
  if (Object* holder = object().parent()) holder->SetPosition(eyePosition);
  object().SetPosition(eyePosition);
  object().SetLocalRotation(eyeRotation);
}

bool CameraKick::JustRecentred() const {
  const auto& recenter = player().WorldRecenterComponent;
  return recenter && time::Now() < recenter->worldRecenterTime + 0.3f / time::Scale();
}

void CameraKick::Follow() {
  const FPSRigidBodyWalker& body = walker();
  const Vec3 right = playerObj->right();
  const Vec3 target = playerObj->position() + right * body.leanPos;
  if (JustRecentred()) {
    // After a recentre the smoothed position still lies in the old coordinates; easing from it
    // would sweep the view across the shift.
    tempLerpPos = target;
  } else {
    const bool riding = playerObj->parent() != body.mainObj.get();
    lerpSpeedAmt =
        MoveTowards(lerpSpeedAmt, riding ? kPlatformSmoothing : camSmoothSpeed, time::Delta());
    tempLerpPos = SmoothDamp(tempLerpPos, target, dampVel, lerpSpeedAmt, time::Delta());
  }
  eyePosition = tempLerpPos + right * dampOriginX + kUp * dampOriginY;
}

void CameraKick::Kick() {
  const ClipPlayer* clips = object().Get<ClipPlayer>();
  // Without this the last rates of a finished clip would go on turning the camera.
  if (!clips || !clips->IsPlayingAny()) CameraPitchAmt = CameraYawAmt = CameraRollAmt = 0.0f;

  const FPSRigidBodyWalker& body = walker();
  const float returnSpeed = time::SinceSceneLoad() < 1.0f ? 32.0f : 4.0f;
  const float settle = time::Delta() * returnSpeed;
  const float strafeRollAmt = body.sprintActive ? pose().sprintStrafeRoll : pose().walkStrafeRoll;

  // The rotation carries over from frame to frame while it eases back to none, so the lean roll
  // below settles where push and return balance: 0.75 of lean gives about 2.25 degrees, without
  // strafe or bob.
  Vec3 angles = EulerAngles(Slerp(object().localRotation(), kNoRotation, settle));
  angles += Vec3(-bobAngles.x, bobAngles.y, -bobAngles.z);
  angles += Vec3(CameraPitchAmt, CameraYawAmt, CameraRollAmt) * (time::Delta() * 75.0f);
  angles.z -= (3.0f * body.leanAmt + body.inputX * strafeRollAmt) * settle;
  eyeRotation = Euler(angles);
}

void CameraKick::DipOnLanding() {
  const FPSRigidBodyWalker& body = walker();
  const float elapsed = time::Now() - landStartTime;
  if (body.fallingDistance >= kShortestDipFall || body.jumping) {
    if (elapsed >= landTime) landState = false;
  } else if (!landState) {
    landState = true;
    landStartTime = time::Now();
  }

  if (elapsed < landTime) {
    // Down for the first half, up for the second: with the defaults, 20 per second over 0.175
    // seconds reaches -3.5, or about -0.036 in jumpAmt when not zoomed.
    landValue += (elapsed < landTime * 0.5f ? -landAmt : landAmt) * time::Delta();
  } else {
    landValue = 0.0f;
  }
  pose().jumpAmt = landValue / (player().zoomed ? 192.0f : 96.0f);
}

void CameraKick::FallToDeathViewpoint() {
  if (index >= deathTransform.size() || !deathTransform[index]) return;
  const Object& viewpoint = *deathTransform[index];
  const float share = time::Delta() * deadTimer1;
  eyePosition = Lerp(eyePosition, viewpoint.position(), share);
  object().SetRotation(Slerp(object().rotation(), viewpoint.rotation(), share));
  // PlaceEye writes a local rotation, so the world-space result is read back in that form.
  eyeRotation = object().localRotation();
}

}  // namespace game
