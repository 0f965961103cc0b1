/*
 * Keeps one list of the animations in use and advances them once a frame. Showing a component
 * lists it; the sweep after each pass drops those that are gone or no longer running.
 */
#include "engine/animation/Animated.h"

#include "engine/animation/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<Handle<Animated>> listed;

}  // namespace

Animated::Animated() : mixer_(std::make_unique<Mixer>()) {}
Animated::~Animated() = default;

void Animated::OnEnable() {
  // The flag prevents a second entry, and so double speed, when a component is disabled and
  // enabled again between two sweeps.
  if (!std::exchange(listed_, true)) listed.emplace_back(*this);
  OnShown();
}

void Animated::OnDisable() {
  if (!object().active()) OnHidden();
}

void Animated::AdvanceAll() {
  const bool held = app::Held();
  // By index: an event may show more animations, which then get their first pose in this frame.
  for (std::size_t i = 0; i < listed.size(); ++i) {
    Animated* animated = listed[i].get();
    if (!animated || !animated->running()) continue;
    // A held game gives no game time, but animations in real time go on.
    const float gameDelta = held ? 0.0f : time::Delta();
    Guarded(animated,
            [&] { animated->Advance(animated->realTime ? time::RealDelta() : gameDelta); });
  }
  std::erase_if(listed, [](const Handle<Animated>& animated) {
    // Clearing the flag along with the entry lets OnEnable list it again.
    return !animated || !(animated->listed_ = animated->running());
  });
}

}  // namespace engine
