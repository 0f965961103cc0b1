/*
 * Builds a row of mission cards per chapter and moves each row to the player's progress.
 * LoadMissions sizes the per-chapter lists first, then populateScrollView adds the cards, records
 * the content's anchors and scrolls. ScrollToIndex works from those recorded values, so it has an
 * effect only after the cards exist.
 */
#include "menus/map/MissionScrollerMultiple.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Frame.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/PrefKeys.h"
#include "menus/map/MissionScrollItem.h"

namespace game {
namespace {

/// Cards overlap the step by this much, so that the card before the next one peeks in.
constexpr float kCardOverlap = 1.15f;
/// The third chapter opens as a whole and keeps the place it was built with.
constexpr int kUnscrolledChapter = 2;

const std::vector<const MissionDetails::Mission*>* ChapterOf(int chapter) {
  const auto& chapters = MissionDetails::GetInstance().chaptersList;
  return chapter >= 0 && chapter < std::ssize(chapters) ? &chapters[chapter] : nullptr;
}

}  // namespace

void MissionScrollerMultiple::LoadMissions() {
  const MissionDetails& details = MissionDetails::GetInstance();
  const auto chapter = [](int ch) {
    const auto* missions = ChapterOf(ch);
    return missions ? *missions : std::vector<const MissionDetails::Mission*>{};
  };
  ch1 = chapter(0);
  ch2 = chapter(1);
  ch3 = chapter(2);
  // These three lists are sized before the loop because populateScrollView indexes them by
  // chapter. Assigning also drops the handles of an earlier build.
  initialAnchorsMin.assign(details.totalChapters, {});
  initialAnchorsMax.assign(details.totalChapters, {});
  scrollItems.assign(details.totalChapters, {});
  for (int ch = 0; ch < details.totalChapters; ++ch) {
    populateScrollView(static_cast<int>(ChapterOf(ch)->size()), ch);
  }
}

void MissionScrollerMultiple::populateScrollView(int items, int chapter) {
  const auto* missions = ChapterOf(chapter);
  if (!missions || chapter >= std::ssize(scrollItems) || chapter >= std::ssize(contentRect) ||
      chapter >= std::ssize(ScrollContent) || !contentRect[chapter] || !ScrollContent[chapter] ||
      !ScrollItem) {
    log::Warning("The mission list of chapter {} has nowhere to go", chapter + 1);
    return;
  }
  Frame& content = *contentRect[chapter];
  for (int i = 0; i < items && i < std::ssize(*missions); ++i) {
    content.anchorMax.x += itemWidth;
    Object& card = Instantiate(ScrollItem, *ScrollContent[chapter]);
    MissionScrollItem& item = card.Require<MissionScrollItem>();
    item.AssignMission(*(*missions)[i]);
    scrollItems[chapter].emplace_back(item);
  }
  // Taken after the loop, so the widening for the cards is included, and before ScrollToIndex,
  // which reads both.
  initialAnchorsMax[chapter] = content.anchorMax;
  initialAnchorsMin[chapter] = content.anchorMin;
  content.SetOffsets(initialAnchorsMin[chapter], initialAnchorsMax[chapter]);
  ScrollToIndex(GetLevelForChapter(chapter), chapter);
}

int MissionScrollerMultiple::GetLevelForChapter(int chapter) const {
  const auto* missions = ChapterOf(chapter);
  // An empty chapter must leave here: the clamp below would otherwise get an upper bound of -1,
  // under its lower bound of 0.
  if (!missions || missions->empty()) return 0;
  int reached = 0;
  if (chapter == 0) {
    // The first chapter goes by the saved mission number; the others count their unlocked
    // missions.
    reached = prefs::GetInt(keys::kMissionsCompleted, 1);
  } else {
    for (const MissionDetails::Mission* mission : *missions) {
      if (prefs::GetInt(keys::MissionUnlocked(mission->missionIndex + 1)) != 0) ++reached;
    }
  }
  // Keeps the result a valid card index: 12 reached in a chapter of 10 gives 9.
  return std::clamp(reached, 0, static_cast<int>(missions->size()) - 1);
}

void MissionScrollerMultiple::ScrollToIndex(int index, int chapter) {
  if (chapter == kUnscrolledChapter) return;
  if (chapter < 0 || chapter >= std::ssize(scrollItems) || scrollItems[chapter].empty()) return;
  if (!contentRect[chapter]) return;
  const auto& cards = scrollItems[chapter];
  index = std::min(index, static_cast<int>(cards.size()) - 1);
  // A negative index still measures the first card, so the lookup stays in range.
  const Handle<MissionScrollItem>& card = cards[std::max(index, 0)];
  if (!card) return;
  const float width = card->object().Require<Frame>().sizeDelta.x;
  const LineLayout* row = contentRect[chapter]->object().Get<LineLayout>();
  const float padding = row ? row->padding.left : 0.0f;
  // With width 460, padding 10 and index 3, the step is 460 / 1.15 = 400 and the shift 400 × 2 +
  // 10 = 810. Using index - 1 leaves the previous card in view.
  const float shift = width / kCardOverlap * static_cast<float>(index - 1) + padding;
  // Measured from the recorded anchors, not the current offsets, so scrolling twice to one card
  // gives the same place.
  contentRect[chapter]->SetOffsets(
      {initialAnchorsMin[chapter].x - shift, initialAnchorsMin[chapter].y},
      {initialAnchorsMax[chapter].x - shift, initialAnchorsMax[chapter].y});
}

}  // namespace game
