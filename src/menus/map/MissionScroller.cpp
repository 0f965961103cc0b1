/*
 * Builds a single row of cards from the whole mission table, adds fillers at its end and scrolls
 * to the player's current mission. LoadMissions passes the table's size to populateScrollView,
 * which must fill scrollItems before ScrollToIndex can measure a card.
 */
#include "menus/map/MissionScroller.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Frame.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/PrefKeys.h"
#include "foundation/tables/MissionDetails.h"
#include "menus/map/MissionScrollItem.h"

namespace game {
namespace {

constexpr int kFillers = 3;
/// How much less than a whole card each step scrolls.
constexpr float kStepTrim = 125.0f;

}  // namespace

void MissionScroller::LoadMissions() {
  populateScrollView(static_cast<int>(MissionDetails::GetInstance().missionsList.size()));
}

void MissionScroller::populateScrollView(int items) {
  if (!contentRect || !ScrollContent || !ScrollItem || !ScrollItem2) {
    log::Warning("The older mission list has nowhere to go");
    return;
  }
  const auto& missions = MissionDetails::GetInstance().missionsList;
  scrollItems.assign(items, {});
  for (int i = 0; i < items + kFillers; ++i) {
    // Fillers widen the content too: ten missions at 0.1 add 1.3 to the anchor.
    contentRect->anchorMax.x += itemWidth;
    if (i < items && i < std::ssize(missions)) {
      MissionScrollItem& card =
          Instantiate(ScrollItem, *ScrollContent).Require<MissionScrollItem>();
      card.AssignMission(missions[i]);
      scrollItems[i] = card;
    } else {
      Instantiate(ScrollItem2, *ScrollContent);
    }
  }
  // The saved number counts from 1, so the default of 1 gives card 0.
  const int index = prefs::GetInt(keys::kMissionsCompleted, 1) - 1;
  log::Info("CL={}", index);
  ScrollToIndex(index);
}

void MissionScroller::ScrollToIndex(int index) {
  if (index < 0 || index >= std::ssize(scrollItems) || !scrollItems[index] || !contentRect) return;
  const float width = scrollItems[index]->object().Require<Frame>().sizeDelta.x;
  const LineLayout* row = contentRect->object().Get<LineLayout>();
  const float spacing = row ? row->spacing : 0.0f;
  const float padding = row ? row->padding.left : 0.0f;
  // With width 500, spacing 20, padding 5 and index 2, the shift is 525 × 2 - 125 × 2 = 800. Both
  // offsets move equally, which keeps the content's width, and they move from where they are now,
  // so repeated calls add up.
  const float shift = (width + spacing + padding) * static_cast<float>(index) -
                      kStepTrim * static_cast<float>(index);
  contentRect->SetOffsets(contentRect->offsetMin() - Vec2{shift, 0.0f},
                          contentRect->offsetMax() - Vec2{shift, 0.0f});
}

}  // namespace game
