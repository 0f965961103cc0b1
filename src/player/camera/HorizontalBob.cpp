/*
 * Turns walking into a sideways camera offset: a sine wave advanced by the input speed, smoothed
 * and handed to CameraKick. Standing still or leaving the ground resets the wave, so the next walk
 * starts from the centre.
 */
#include "player/camera/HorizontalBob.h"

#include "player/MissionStatus.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraKick.h"

namespace game {

void HorizontalBob::Update() {
  if (!status::TimeRuns()) return;
  const FPSRigidBodyWalker& body = walker();
  const float frame = time::Delta();

  waveslice = 0.0f;
  if (body.moving && body.grounded) {
    waveslice = std::sin(timer);
    timer = Repeat(timer + bobbingSpeed * body.inputSpeed() * frame, 2.0f * kPi);
  } else {
    timer = 0.0f;
  }

  translateChange = waveslice * bobbingAmount * body.totalAxes();
  // bobbingAmount grows with the frame time, so dividing by the frame cancels that out.
  dampOrg = SmoothDamp(dampOrg, translateChange / frame * 0.01f, dampVelocity, 0.1f, frame);
  eye().Require<CameraKick>().dampOriginX = dampOrg;
}

}  // namespace game
