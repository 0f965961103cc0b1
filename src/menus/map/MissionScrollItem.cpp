/*
 * Fills a mission's card from its table entry and answers the tap on it. AssignMission leaves the
 * card locked, so it stays shut until UnlockMission is called. Showing the card again translates
 * its texts anew, and endless missions lose their stars both then and in AssignStars. PlayMission
 * passes an open card's mission to LevelManager.
 */
#include "menus/map/MissionScrollItem.h"

#include "ads/AdsManager_QMX.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "menus/map/LevelManager.h"

namespace game {

void MissionScrollItem::AssignMission(const MissionDetails::Mission& shown) {
  const std::vector<Sprite> sheet = Sprite::Sheet(kSheet);
  // Only the address is kept, so the table entry must outlive the card; OnEnable and PlayMission
  // read it later.
  mission = &shown;
  // A picture the sheet does not have leaves the card's own.
  if (missionImage && shown.SpriteNo >= 0 && shown.SpriteNo < std::ssize(sheet)) {
    missionImage->sprite = sheet[shown.SpriteNo];
  }
  if (missionTitle) missionTitle->text = shown.title;
  original = shown.description;
  Translate();
  LockMission();
}

void MissionScrollItem::Translate() {
  if (missionDescription) missionDescription->text = Localized(original);
}

void MissionScrollItem::OnEnable() {
  // A card can be enabled before AssignMission has given it a mission.
  if (!mission) return;
  if (missionDescription)
    missionDescription->text = MissionDetails::Mission::Translate(mission->description);
  if (missionTitle) missionTitle->text = MissionDetails::Mission::TranslateName(mission->title);
  if (Endless()) HideStars();
}

void MissionScrollItem::HideStars() {
  if (!starsImage) return;
  starsImage->object().SetActive(false);
  if (Object* holder = starsImage->object().parent()) holder->SetActive(false);
}

void MissionScrollItem::LockMission() {
  if (lockImage) lockImage->SetActive(true);
  locked = true;
  if (missionDescription) missionDescription->object().SetActive(false);
  if (missionImage) missionImage->color = kLockedTint;
}

void MissionScrollItem::UnlockMission() {
  if (lockImage) lockImage->SetActive(false);
  locked = false;
  if (missionDescription) missionDescription->object().SetActive(true);
  if (missionImage) missionImage->color = colors::kWhite;
}

void MissionScrollItem::AssignStars(float fill) {
  if (Endless()) {
    HideStars();
  } else if (starsImage) {
    starsImage->SetFill(fill);
  }
}

void MissionScrollItem::PlayMission() {
  if (AdsManager_QMX::_instance) AdsManager_QMX::_instance->Hide_AdmobBanner_TopCenter();
  // Counts taps, including those on locked cards, as it comes before the checks.
  prefs::SetInt(keys::kFirstPlay, prefs::GetInt(keys::kFirstPlay) + 1);
  if (!mission) return;
  const std::string name = NameOf(mission->enumValue);
  log::Info("PlayMissionCalled: {}", name);
  LevelManager* map = LevelManager::instance.get();
  if (!map) return;
  // Both the flag and the visible lock must agree that the card is open; a lock image switched on
  // by other code still blocks the launch.
  const bool open = !locked && !(lockImage && lockImage->activeSelf());
  if (open) {
    log::Info("PlayMission: {}", name);
    map->OpenMissionStatement(NumberOf(mission->enumValue));
  } else if (map->ChapterCheckLockedWarning(map->selectedChapter)) {
    map->ShowWarningChapterWarning();
  }
}

}  // namespace game
