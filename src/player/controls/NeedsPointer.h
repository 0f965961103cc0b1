#pragma once

#include "foundation/Common.h"
#include "foundation/SharedState.h"

namespace game {

/// Put on a panel that must be clicked during play: the mouse pointer is free while it shows.
class NeedsPointer final : public Component {
 public:
  static bool Any() { return shown_ > 0; }

 private:
  friend void sharedState::ResetPlayer();

  void OnEnable() override { ++shown_; }
  void OnDisable() override { --shown_; }

  static inline int shown_ = 0;
};

}  // namespace game
