#pragma once

#include "foundation/Common.h"

namespace engine {
class Frame;
}

namespace game {

/// Scrolls a strip of the interface sideways while a finger swipes across it.
class Draggable final : public Component {
 public:
  Handle<Frame> m_transform;
  bool startScroll = false;
  Vec2 startPos;
  float swipeStartTime = 0.0f;
  float minSwipeDist = 10.0f;  ///< Pixels.
  float maxSwipeTime = 20.0f;
  float scrollSpeed = 10.0f;

 private:
  void Update() override;
};

}  // namespace game
