#pragma once

#include "foundation/Common.h"

namespace engine {
class Frame;
}

namespace game {

struct SeatGrid;

/// The seat map: rows of cells, each led by its title.
class SeatScroller final : public Component {
 public:
  Handle<Frame> contentRect;  ///< The parent of the cells, with a grid layout.
  Prefab ScrollItem;
  Prefab rowTitleItem;
  /// By how much the content's upper anchor grows for each column, and each further row.
  float itemWidth = 0.0f;
  float itemHeight = 0.0f;

  void ClearScrollView();
  void populateScrollView(const SeatGrid& grid);

 private:
  void Start() override;

  Vec2 defaultAnchors;
};

}  // namespace game
