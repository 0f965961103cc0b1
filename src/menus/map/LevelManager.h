#pragma once

#include "foundation/Common.h"

namespace game {

/// The mission map.
class LevelManager final : public Component {
 public:
  static inline Handle<LevelManager> instance;

  void EnableEndlessTornamentImages();
};

}  // namespace game
