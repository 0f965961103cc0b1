#pragma once

#include <vector>

#include "foundation/Common.h"

namespace engine {
class Frame;
}

namespace game {

class MissionScrollItem;

/// The older list: every mission in one row, with three fillers at its end.
class MissionScroller final : public Component {
 public:
  Handle<Object> ScrollContent;
  Prefab ScrollItem;
  Prefab ScrollItem2;  ///< A filler.
  std::vector<Handle<MissionScrollItem>> scrollItems;
  Handle<Frame> contentRect;  ///< With a row layout.
  float itemWidth = 0.1f;

  void LoadMissions();
  void populateScrollView(int items);
  void ScrollToIndex(int index);
  void ResetMenu() {}
};

}  // namespace game
