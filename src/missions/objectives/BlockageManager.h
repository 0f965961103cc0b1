#pragma once

#include "foundation/Common.h"

namespace game {

/// A road block made of the Hit parts below it. The way opens when the last is broken.
class BlockageManager final : public Component {
 public:
  Handle<Object> transparentWall;
  int blockageObjectsCount = 0;  ///< Parts left.

  void AnObjectDestroyed();

 private:
  void Awake() override;
};

}  // namespace game
