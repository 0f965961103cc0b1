#pragma once

#include "foundation/Common.h"

namespace engine {
class Frame;
class ScrollView;
}  // namespace engine

namespace game {

/// The scrolled rows of a ranking. Its content grows by a share of the view for each row.
struct BoardList {
  /// The rows are made this long after their reply has been read.
  static constexpr float kFillDelay = 0.1f;

  Handle<ScrollView> scrollview;
  Prefab scrollItem;
  float itemHeight = 0.125f;

  /// Replaces the rows by that many new ones, which it returns, and scrolls to the top.
  std::vector<Object*> Refill(int rowCount) const;
};

}  // namespace game
