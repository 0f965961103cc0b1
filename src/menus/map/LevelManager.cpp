// The map's unlock rules, its stars and its two views.

#include "menus/map/LevelManager.h"

#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsRange.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/LocalizedText.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/download/LoadLocalGame.h"
#include "foundation/tables/MissionDetails.h"
#include "menus/hub/GUIManager.h"
#include "menus/map/ChapterButton.h"
#include "menus/map/MissionScrollItem.h"
#include "menus/map/MissionScrollerMultiple.h"

namespace game {
namespace {

constexpr std::string_view kLastSelectedChapter = "lastSelectedChapter";
/// The third chapter opens as a whole, by its stars alone.
constexpr int kLastChapter = 2;

// Counts stars of the current game mode only, so every lock on the map can change with the mode.
int TotalStars() { return GameState::GetInstance().GetTotalStarsForCurrentMode(); }

/// The stars that open a chapter; a chapter the table does not have never opens.
int Requirement(int chapter) {
  const std::vector<int>& stars = MissionDetails::GetInstance().starsQualificationsList;
  return chapter >= 0 && chapter < std::ssize(stars) ? stars[chapter] : 0;
}

void Show(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const Handle<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

// True means locked. Exactly the required number of stars is enough to open a chapter.
bool LevelManager::ChapterCheckLockedWarning(int chapter) const {
  const std::vector<int>& stars = MissionDetails::GetInstance().starsQualificationsList;
  // Tested here and not left to Requirement, whose 0 for an unknown chapter would compare as open.
  if (chapter < 0 || chapter >= std::ssize(stars)) return true;
  return TotalStars() < stars[chapter];
}

void LevelManager::CheckAndUpdateChapterLockState() {
  for (int i = 0; i < std::ssize(chapterButtons); ++i) {
    if (chapterButtons[i]) chapterButtons[i]->SetStateNew(ChapterCheckLockedWarning(i) ? 1 : 0);
  }
}

// Three rules apply: the first chapter goes by the number of missions completed, the middle ones
// by stars and a key for each mission, and the last by stars alone. Nothing happens until the
// scroller has loaded its cards.
void LevelManager::CheckMissionLocksCompletedRewards() {
  if (!missionScrollerMultiple || !missionScrollerMultiple->loaded()) return;
  missionsCompleted = saved::MissionsCompleted();
  const MissionDetails& details = MissionDetails::GetInstance();
  const auto& cards = missionScrollerMultiple->scrollItems;
  // The smaller count keeps the loops inside both the table and the cards.
  const int chapters = std::min(details.totalChapters, static_cast<int>(cards.size()));

  if (chapters > 0) {
    for (int i = 0; i < std::ssize(cards[0]); ++i) {
      if (!cards[0][i]) continue;
      // With 3 missions completed, cards 0 to 3 are open, the last of them being the next to play,
      // and card 4 onwards is locked. Stars play no part here.
      if (i > missionsCompleted) {
        cards[0][i]->LockMission();
      } else {
        cards[0][i]->UnlockMission();
      }
    }
  }
  // Leaves out the first and last chapters, so with three chapters only chapter 1 passes through
  // here.
  for (int ch = 1; ch < chapters - 1; ++ch) {
    const bool chapterLocked = ChapterCheckLockedWarning(ch);
    for (int j = 0; j < std::ssize(cards[ch]); ++j) {
      MissionScrollItem* card = cards[ch][j].get();
      if (!card) continue;
      // A card opens once the mission before it is done; the first opens with the chapter.
      const bool reached =
          j == 0 || prefs::GetInt(keys::MissionUnlocked(details.GetSequenceNumber(ch, j))) == 1;
      // A card not yet reached is neither locked nor unlocked here; it keeps the look it has.
      if (!reached) continue;
      if (chapterLocked) {
        card->LockMission();
      } else {
        card->UnlockMission();
      }
    }
  }
  if (chapters > 1) {
    // The stars are those of the fixed chapter 2, while the cards are those of chapters - 1. With
    // three chapters these are the same.
    const bool lastLocked = ChapterCheckLockedWarning(kLastChapter);
    for (const Handle<MissionScrollItem>& card : cards[chapters - 1]) {
      if (!card) continue;
      if (lastLocked) {
        card->LockMission();
      } else {
        card->UnlockMission();
      }
    }
  }
}

void LevelManager::CalculateAndShowStars() {
  missionsCompleted = saved::MissionsCompleted();
  if (!missionScrollerMultiple) return;
  const MissionDetails& details = MissionDetails::GetInstance();
  const std::string& mode = GameState::GetInstance().currentGameMode;
  const auto& cards = missionScrollerMultiple->scrollItems;
  for (int ch = 0; ch < std::ssize(cards); ++ch) {
    for (int i = 0; i < std::ssize(cards[ch]); ++i) {
      // Reward keys count from 1 and sequence numbers from 0, so sequence 4 is read from reward 5
      // of the current mode.
      const int stars = prefs::GetInt(keys::Rewards(mode, details.GetSequenceNumber(ch, i) + 1));
      // Turns a star count into a fraction: 2 stars give 0.66 and 3 give 0.99.
      if (cards[ch][i]) cards[ch][i]->AssignStars(static_cast<float>(stars) * 0.33f);
    }
  }
}

void LevelManager::ShowTitle(std::string_view term) {
  // A title that follows the language keeps following it, when the language is chosen later.
  if (auto* localized = titleText ? titleText->object().Get<LocalizedText>() : nullptr) {
    return localized->SetTerm(std::string(term));
  }
  // A plain label is translated once, now, and put in capitals.
  SetText(titleText, strings::ToUpper(Localized(term)));
}

void LevelManager::OpenChapterSelection() {
  CheckAndUpdateChapterLockState();
  Show(missionsCanvas, false);
  Show(chaptersCanvas, true);
  // RefreshAfterModeChange reads this, so that a mode change does not raise the lock dialogue over
  // the chapter view.
  chapterSelected = false;
  CheckMissionLocksCompletedRewards();
  ShowTitle("Select Chapter");
  DisableChapterLock();
}

// Needs selectedChapter to be set already, because the lock dialogue is decided from it at the
// end.
void LevelManager::OpenMissionSelection() {
  Show(missionsCanvas, true);
  Show(chaptersCanvas, false);
  chapterSelected = true;
  CheckMissionLocksCompletedRewards();
  ShowTitle("Select Mission");
  RefreshChapterLock();
}

void LevelManager::RefreshChapterLock() {
  if (ChapterCheckLockedWarning(selectedChapter)) {
    EnableChapterLock();
  } else {
    DisableChapterLock();
  }
}

// A locked chapter can be selected too: its missions are shown, with the lock dialogue raised as
// well. The choice is stored so that Start can return to it.
void LevelManager::SelectChapter(int chapter) {
  CheckAndUpdateChapterLockState();
  if (missionScrollerMultiple) {
    const std::vector<Handle<Object>>& panels = missionScrollerMultiple->scrollTransform;
    // All panels are hidden first, so at most one chapter's cards are visible; an index outside
    // the list leaves none.
    for (const Handle<Object>& panel : panels) Show(panel, false);
    if (chapter >= 0 && chapter < std::ssize(panels)) Show(panels[chapter], true);
  }
  // Must come before OpenMissionSelection, which would otherwise judge the lock by the previous
  // chapter.
  selectedChapter = chapter;
  prefs::SetInt(kLastSelectedChapter, chapter);
  prefs::Flush();
  OpenMissionSelection();
}

// Shows the selected chapter's progress towards opening: 12 stars of 30 read "12 / 30" with the
// bar at 0.4.
void LevelManager::EnableChapterLock() {
  const int stars = TotalStars();
  const int required = Requirement(selectedChapter);
  Show(chapterLockDialogue, true);
  SetText(chapterLockText, fmt::format("{} / {}", stars, required));
  if (chapterLockProgress) {
    chapterLockProgress->SetFill(static_cast<float>(stars) / static_cast<float>(required));
  }
}

void LevelManager::DisableChapterLock() { Show(chapterLockDialogue, false); }

void LevelManager::ShowWarningChapterWarning() {
  const int stars = TotalStars();
  const int required = Requirement(selectedChapter);
  // With 7 stars of 30 this is 23.33; the label drops the fraction and reads 23%, while the bar
  // keeps it.
  const float percent = static_cast<float>(stars) / static_cast<float>(required) * 100.0f;
  SetText(percentageText, fmt::format("{}%", static_cast<int>(percent)));
  SetText(fractionText, fmt::format("{}/{}", stars, required));
  if (progressIMage) progressIMage->SetFill(percent / 100.0f);
  Show(chapterLockedWindow, true);
}

void LevelManager::HideChapterLockWindow() { Show(chapterLockedWindow, false); }

// Neither switch sets the mode itself. The stars are read for the mode in GameState, so that must
// have changed before the call.
void LevelManager::SwitchToHeroic() { RefreshAfterModeChange(); }

void LevelManager::SwitchToLegendary() { RefreshAfterModeChange(); }

void LevelManager::RefreshAfterModeChange() {
  if (!missionScrollerMultiple || !missionScrollerMultiple->loaded()) return;
  CheckAndUpdateChapterLockState();
  CheckMissionLocksCompletedRewards();
  if (chapterSelected) RefreshChapterLock();
}

// The two sets of pictures exclude each other, so one is hidden whenever the other is shown.
void LevelManager::EnableEndlessNormalImages() {
  for (const Handle<Object>& picture : endlessTournamentImages) Show(picture, false);
  for (const Handle<Object>& picture : endlessNormalImages) Show(picture, true);
}

void LevelManager::EnableEndlessTornamentImages() {
  for (const Handle<Object>& picture : endlessNormalImages) Show(picture, false);
  for (const Handle<Object>& picture : endlessTournamentImages) Show(picture, true);
}

// Set before Start, where the chapter buttons already reach the scroller through this instance.
void LevelManager::Awake() { instance = *this; }

void LevelManager::Start() {
  EnableEndlessNormalImages();
  missionScrollerMultiple = object().Get<MissionScrollerMultiple>();
  // Comes before the chapter is selected, since SelectChapter works on the scroller's panels and
  // the lock rules on its cards.
  if (missionScrollerMultiple) missionScrollerMultiple->LoadMissions();

  const int chapters = MissionDetails::GetInstance().totalChapters;
  // The upper limit is held at 0 or more, so an empty table does not give a range that ends below
  // its start.
  selectedChapter = prefs::GetIntWithin(kLastSelectedChapter, 0, std::max(chapters - 1, 0), 0);
  CheckAndUpdateChapterLockState();
  // Opens the map in the mission view of the stored chapter, not in the chapter list.
  SelectChapter(selectedChapter);

  progressBar.clear();
  if (missionScrollerMultiple) {
    for (const auto& chapter : missionScrollerMultiple->scrollItems) {
      std::vector<Handle<Image>>& bars = progressBar.emplace_back();
      for (const Handle<MissionScrollItem>& card : chapter) {
        // A missing card still adds an empty handle, so that progressBar[chapter][card] keeps the
        // same indexes as scrollItems.
        bars.push_back(card ? card->progressBar : Handle<Image>{});
      }
    }
  }
  LoadLocalGame::UnLoadCurrentGame();
  if (GUIManager::instance) btnClick = GUIManager::instance->msnSelect;
  missionsCompleted = saved::MissionsCompleted();
  CheckMissionLocksCompletedRewards();
}

}  // namespace game
