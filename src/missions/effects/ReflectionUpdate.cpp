/*
 * Copies the scene's sky into a reflection probe at the start, every frame or at intervals.
 * Refresh does the work after waiting refreshFrames_ frames; ChangeTimeSlicing sets that number,
 * which is 0 until then.
 */
#include "missions/effects/ReflectionUpdate.h"

#include "engine/render/Environment.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/ui/text/Text.h"

namespace game {
namespace {

struct Slicing {
  const char* label;
  int frames;
};
constexpr Slicing kSlicings[] = {
    {"All Faces at once", 1}, {"Individual Faces", 6}, {"No Time Slicing", 0}};

}  // namespace

void ReflectionUpdate::Start() {
  if (!reflection) reflection = object().Require<ReflectionProbe>();
  if (refreshMode == RefreshMode::OnAwake) Run(&ReflectionUpdate::Refresh);
  Run(&ReflectionUpdate::KeepFresh);
}

void ReflectionUpdate::Update() {
  // A refresh still waiting out its frames is left to finish, not started anew each frame.
  if (refreshMode == RefreshMode::EveryFrame && !IsRunning(&ReflectionUpdate::Refresh)) {
    Run(&ReflectionUpdate::Refresh);
  }
}

Routine ReflectionUpdate::KeepFresh() {
  // Run once, from Start, so the loop does not resume after finding drawReflection false.
  while (drawReflection) {
    co_await Seconds(refreshTime);
    Run(&ReflectionUpdate::Refresh);
  }
}

Routine ReflectionUpdate::Refresh() {
  for (int frame = 0; frame < refreshFrames_; ++frame) co_await NextFrame();
  reflection->panorama = environment().sky;
}

void ReflectionUpdate::ChangeTimeSlicingButton() {
  // Cycles 1 to 2, 2 to 3 and 3 back to 1, as 3 % 3 + 1 is 1.
  _timeSlicingMode = static_cast<TimeSlicingMode>(static_cast<int>(_timeSlicingMode) % 3 + 1);
  ChangeTimeSlicing();
}

void ReflectionUpdate::ChangeTimeSlicing() {
  const Slicing& slicing = kSlicings[static_cast<int>(_timeSlicingMode) - 1];
  refreshFrames_ = slicing.frames;
  buttonText->text = slicing.label;
}

void ReflectionUpdate::ChangeRefreshMode(int index) {
  if (index >= 1 && index <= 3) refreshMode = static_cast<RefreshMode>(index);
}

}  // namespace game
