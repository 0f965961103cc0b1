#pragma once

#include <vector>

#include "foundation/Common.h"
#include "foundation/tables/MissionDetails.h"

namespace engine {
class Frame;
}

namespace game {

class MissionScrollItem;

/// Builds one horizontal list of mission cards for each chapter, and scrolls each so that the
/// player's next mission is in view. Everything is by chapter index.
class MissionScrollerMultiple final : public Component {
 public:
  std::vector<Handle<Object>> ScrollContent;  ///< Where each chapter's cards go.
  Prefab ScrollItem;                          ///< A card, carrying a MissionScrollItem.
  std::vector<std::vector<Handle<MissionScrollItem>>> scrollItems;
  std::vector<Handle<Frame>> contentRect;       ///< The moving content, with a row layout.
  float itemWidth = 0.1f;                       ///< Of the content's width, per card.
  std::vector<Handle<Object>> scrollTransform;  ///< Each chapter's list panel.
  std::vector<Vec2> initialAnchorsMin;
  std::vector<Vec2> initialAnchorsMax;
  std::vector<const MissionDetails::Mission*> ch1;
  std::vector<const MissionDetails::Mission*> ch2;
  std::vector<const MissionDetails::Mission*> ch3;

  void LoadMissions();
  void populateScrollView(int items, int chapter);
  /// The card of the player's next mission in that chapter.
  int GetLevelForChapter(int chapter) const;
  void ScrollToIndex(int index, int chapter);
  void ResetMenu() {}
  /// Whether the lists have been built.
  bool loaded() const { return !scrollItems.empty(); }
};

}  // namespace game
