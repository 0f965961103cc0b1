#include "player/debug/Draggable.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Frame.h"

namespace game {
namespace {

// Whichever way the strip itself is turned.
constexpr Vec3 kWorldRight{1.0f, 0.0f, 0.0f};

}  // namespace

void Draggable::Update() {
  for (const Touch& touch : input::Touches()) {
    switch (touch.phase) {
      case TouchPhase::Began:
        startPos = touch.position;
        break;
      // A finger that rests ends the scroll until it moves on far enough.
      case TouchPhase::Stationary:
        startScroll = false;
        startPos = touch.position;
        break;
      case TouchPhase::Moved:
        if (!startScroll && std::abs(touch.position.x - startPos.x) > minSwipeDist) {
          startScroll = true;
        }
        break;
      default:
        break;
    }
    if (!startScroll || !m_transform) continue;
    log::Info("Delta: {}", touch.delta.x);
    Object& strip = m_transform->object();
    strip.Move(kWorldRight * (scrollSpeed * touch.delta.x * time::Delta()));
  }
}

}  // namespace game
