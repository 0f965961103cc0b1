#pragma once

#include <array>

#include "engine/input/Key.h"

namespace playtest {

/// The bot's fingers on the keys and the mouse's buttons. A key stays down only for as long as it
/// is asked for in every frame.
class Keyboard {
 public:
  void Hold(engine::Key key);
  /// A short press. It is ignored while the last one on that key is still fresh.
  void Tap(engine::Key key, float pause = 0.5f);
  void ReleaseAll();
  /// Sends this frame's changes to the game.
  void Send();

 private:
  struct State {
    bool wanted = false;
    bool down = false;
    float tapEnds = 0.0f;
    float nextTap = 0.0f;
  };

  std::array<State, engine::kKeyCount> keys_;
};

}  // namespace playtest
