/*
 * Gathers what is asked of each key during a frame and turns it into key events. Hold and Tap only
 * mark state; Send pushes an event just for keys whose state has changed.
 */
#include "playtest/bot/Keyboard.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/InputQueue.h"

namespace playtest {

using namespace engine;

void Keyboard::Hold(Key key) { keys_[static_cast<int>(key)].wanted = true; }

void Keyboard::Tap(Key key, float pause) {
  constexpr float kTapSeconds = 0.07f;
  State& state = keys_[static_cast<int>(key)];
  if (time::RealNow() < state.nextTap) return;
  state.tapEnds = time::RealNow() + kTapSeconds;
  state.nextTap = state.tapEnds + pause;
}

void Keyboard::ReleaseAll() {
  // Keeping `down` lets Send notice the keys still pressed and push their release.
  for (State& state : keys_) state = {.down = state.down};
  Send();
}

void Keyboard::Send() {
  for (int key = 0; key < kKeyCount; ++key) {
    State& state = keys_[key];
    const bool down = std::exchange(state.wanted, false) || time::RealNow() < state.tapEnds;
    if (std::exchange(state.down, down) != down) input::PushKey(static_cast<Key>(key), down);
  }
}

}  // namespace playtest
