/*
 * Switches a chapter tab between its looks by hiding all of them and then showing one. SetStateNew
 * also fills in progress, from the star table when locked and from the map's mission scroller when
 * open, while SetState changes the look alone.
 */
#include "menus/map/ChapterButton.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/tables/MissionDetails.h"
#include "menus/map/LevelManager.h"
#include "menus/map/MissionScrollerMultiple.h"

namespace game {

void ChapterButton::HideAll() {
  for (const Handle<Object>& look : {normalState, unselectedState, lockedState}) {
    if (look) look->SetActive(false);
  }
}

void ChapterButton::SetStateNew(int state) {
  HideAll();
  const MissionDetails& details = MissionDetails::GetInstance();
  if (state != 0) {
    if (lockedState) lockedState->SetActive(true);
    const int stars = GameState::GetInstance().GetTotalStarsForCurrentMode();
    const std::vector<int>& required = details.starsQualificationsList;
    const int needed =
        chapterNumber >= 0 && chapterNumber < std::ssize(required) ? required[chapterNumber] : 0;
    if (fractionText) fractionText->text = fmt::format("{}/{}", stars, needed);
    // With 12 stars of 30 the text reads 12/30 and the bar fills to 0.4. The casts matter, as
    // integer division would give 0.
    if (progressIMage)
      progressIMage->SetFill(static_cast<float>(stars) / static_cast<float>(needed));
    return;
  }
  if (normalState) normalState->SetActive(true);
  if (!progressIMage2) return;
  const int cards = chapterNumber >= 0 && chapterNumber < std::ssize(details.chaptersList)
                        ? static_cast<int>(details.chaptersList[chapterNumber].size())
                        : 0;
  // Without cards, a map or its scroller there is no progress to ask for, so the bar is emptied.
  const LevelManager* map = LevelManager::instance.get();
  if (cards == 0 || !map || !map->missionScrollerMultiple) {
    progressIMage2->SetFill(0.0f);
    return;
  }
  // The scroller's level counts from 0: level 3 of 10 cards gives 4 / 10, or 0.4.
  const int reached = map->missionScrollerMultiple->GetLevelForChapter(chapterNumber) + 1;
  progressIMage2->SetFill(static_cast<float>(reached) / static_cast<float>(cards));
}

void ChapterButton::SetState(int state) {
  HideAll();
  const Handle<Object>& look = state != 0 ? lockedState : normalState;
  if (look) look->SetActive(true);
}

}  // namespace game
