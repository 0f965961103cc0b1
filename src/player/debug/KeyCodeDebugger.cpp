#include "player/debug/KeyCodeDebugger.h"

#include "engine/input/Input.h"

namespace game {

// Of two keys in one frame, the later in the enumeration is shown.
void KeyCodeDebugger::Update() {
  for (int code = 0; code < kKeyCount; ++code) {
    const Key key = static_cast<Key>(code);
    if (!input::KeyDown(key)) continue;
    lastKey = std::string(KeyName(key));
    log::Info("KeyCode down: {}", lastKey);
  }
}

void KeyCodeDebugger::OnGui() {
  gui::Label({{0.0f, 0.0f}, {200.0f, 150.0f}}, "Last Key Pressed = " + lastKey);
}

}  // namespace game
