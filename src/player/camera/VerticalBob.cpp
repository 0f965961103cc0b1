/*
 * While the body moves on the ground, the sines of two running phases are scaled into a height
 * offset and three angles, then smoothed and handed to CameraKick. Advance moves the phases on and
 * asks for a footstep each time the height phase completes a cycle.
 */
#include "player/camera/VerticalBob.h"

#include "player/MissionStatus.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/body/Footsteps.h"
#include "player/camera/CameraKick.h"
#include "player/weapons/Ironsights.h"

namespace game {

namespace {

constexpr float kCycle = 2.0f * kPi;

}  // namespace

void VerticalBob::Start() {
  // Seeding with the body's height keeps the smoothing from starting at zero.
  dampOrg = walker().midPos;
  eye().Require<CameraKick>().dampOriginY = dampOrg;
}

void VerticalBob::Update() {
  if (!status::TimeRuns()) return;
  const FPSRigidBodyWalker& body = walker();
  const float frame = time::Delta();

  float waveslice = 0.0f;
  float wavesliceRoll = 0.0f;
  if (body.moving && body.grounded) {
    waveslice = std::sin(timer);
    wavesliceRoll = std::sin(timerRoll);
    Advance();
  } else {
    timer = timerRoll = 0.0f;
  }

  const float totalAxes = body.totalAxes();
  translateChange = waveslice * bobbingAmount * totalAxes;
  // The amount already grows with the frame time, so the division takes it out again. It needs a
  // frame time above zero.
  float offset = translateChange / frame * 0.01f;
  // The idle sway also fills in on the first frame of a walk, when the phase is still 0.
  if (waveslice == 0.0f && pose().cameraIdleBob) offset = std::sin(1.25f * time::Now()) * 0.015f;
  const Vec3 angles{waveslice * pitchingAmount * totalAxes, wavesliceRoll * yawingAmount,
                    wavesliceRoll * rollingAmount * totalAxes};

  CameraKick& camera = eye().Require<CameraKick>();
  dampOrg = SmoothDamp(dampOrg, body.midPos + offset, dampVelocity, body.camDampSpeed, frame);
  camera.dampOriginY = dampOrg;
  camera.bobAngles = SmoothDamp(camera.bobAngles, angles, dampVelocity2, 0.1f, frame);
}

void VerticalBob::Advance() {
  const FPSRigidBodyWalker& body = walker();
  timerRoll = Repeat(timerRoll + 0.5f * bobbingSpeed * time::Delta(), kCycle);
  timer += bobbingSpeed * body.inputSpeed() * time::Delta();
  if (timer <= kCycle) return;
  // Keeping the excess holds the rhythm: 6.40 wraps to about 0.12, not to 0.
  timer -= kCycle;
  Footsteps* footsteps = body.object().Get<Footsteps>();
  if (footsteps && !body.noClimbingSfx) footsteps->FootstepSfx();
}

}  // namespace game
