/*
 * Drives an older menu whose buttons call operations by name: a press waits out the button's
 * delay, finds the "MenuController" object and sends it a string, which MenuController1 looks up
 * in a table of member functions. Map and weapon pages are walked with mapIndex and gunIndex, and
 * the buttons beside a page follow the unlock keys in the preferences. Start therefore writes
 * those keys before anything is drawn from them. The campaign buttons and page animations stand
 * apart and work from a stored level count and from animator state names.
 */
#include "menus/legacy/TemplateMenu.h"

#include <fmt/format.h>

#include <map>

#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "foundation/PrefKeys.h"
#include "menus/settings/SettingsManager.h"

namespace game {
namespace {

constexpr int kGunKeys = 20;  ///< Two more than the carousel has pages.
/// Nothing reads it back.
constexpr std::string_view kSelectedGunKey = "selectedGun";
constexpr int kCampaignsOpenAtCreation = 3;
constexpr float kLevelsDelay = 1.0f;

void Show(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A key that exists keeps its value, so stored unlocks survive this call.
void CreateMissing(std::string_view key) {
  if (!prefs::Has(key)) prefs::SetInt(key, 0);
}

/// What the template's buttons may call by name.
const std::map<std::string_view, void (MenuController1::*)()>& Operations() {
  // Built at the first call. The keys are views of string literals, which outlast the map; a view
  // of a temporary string would dangle. Matching is exact, letter case included, so renaming an
  // entry cuts off buttons that still hold the old name.
  static const std::map<std::string_view, void (MenuController1::*)()> kOperations{
      {"UnlockAllMaps", &MenuController1::UnlockAllMaps},
      {"UnlockAllGuns", &MenuController1::UnlockAllGuns},
      {"HideLevel", &MenuController1::HideLevel},
      {"SelectedMap", &MenuController1::SelectedMap},
      {"ShowGamePlay", &MenuController1::ShowGamePlay},
      {"UnlockMaps", &MenuController1::UnlockMaps},
      {"ReleaseGuns", &MenuController1::ReleaseGuns},
      {"UnlockByWatchVid", &MenuController1::UnlockByWatchVid},
      {"unlockGunshere", &MenuController1::unlockGunshere},
      {"UnlokMapReward", &MenuController1::UnlokMapReward},
      {"ReleaseGunonADD", &MenuController1::ReleaseGunonADD},
      {"nextMap", &MenuController1::nextMap},
      {"BackMap", &MenuController1::BackMap},
      {"NextFunction", &MenuController1::NextFunction},
      {"BackFunction", &MenuController1::BackFunction},
      {"SelectedGun", &MenuController1::SelectedGun},
      {"showWeapons", &MenuController1::showWeapons},
      {"hideWeapons", &MenuController1::hideWeapons},
      {"ShowMapGui", &MenuController1::ShowMapGui},
      {"HideMapGui", &MenuController1::HideMapGui},
      {"StopSetting", &MenuController1::StopSetting},
      {"Rate", &MenuController1::Rate},
      {"More", &MenuController1::More},
      {"ButtonClick", &MenuController1::ButtonClick},
  };
  return kOperations;
}

/// Messages that the template's ads object would answer.
class TemplateAds {
 public:
  virtual void showAdMobIntertitialMap() = 0;
  virtual void showAdMobIntertitialGun() = 0;

 protected:
  // Protected and not virtual, so an ads object cannot be deleted through this interface.
  ~TemplateAds() = default;
};

}  // namespace

// Pages count from 0 and keys from 1: map 7 is stored under level8Unlock.
std::string MenuController1::MapKey(int map) { return fmt::format("level{}Unlock", map + 1); }
std::string MenuController1::GunKey(int gun) { return keys::GunUnlock(gun + 1); }

// Stores a count of 16 for campaigns 1 to 3 at every creation, replacing any lower count. With 16,
// CampaignUnlock::Start shows all of a campaign's buttons as open.
void MenuController1::Awake() {
  for (int campaign = 1; campaign <= kCampaignsOpenAtCreation; ++campaign) {
    prefs::SetInt(keys::CampaignCompleted(campaign), CampaignUnlock::kLevels);
  }
  prefs::Flush();
}

void MenuController1::Start() {
  for (int map = 1; map < kMaps; ++map) CreateMissing(MapKey(map));
  for (int gun = 0; gun < kGunKeys; ++gun) CreateMissing(GunKey(gun));
  UnlockAllMaps();
  UnlockAllGuns();
  CreateMissing(kCurrentMapKey);
  mapIndex = prefs::GetInt(kCurrentMapKey);
  // A damaged key must not point past the pages.
  if (mapIndex < 0 || mapIndex >= kMaps) mapIndex = 0;
  HideLevel();
  if (mapIndex < std::ssize(Maps)) Show(Maps[mapIndex], true);
  // Writes the checked index back, which also replaces a damaged key, and queues the level grid.
  SelectedMap();
  UnlockMaps();
  ReleaseGuns();
  time::SetScale(1.0f);
}

// Map 0 is left out because it has no key; MapOpen counts it as open.
void MenuController1::UnlockAllMaps() {
  for (int map = 1; map < kMaps; ++map) prefs::SetInt(MapKey(map), 1);
  prefs::Flush();
}

void MenuController1::UnlockAllGuns() {
  for (int gun = 0; gun < kGunKeys; ++gun) prefs::SetInt(GunKey(gun), 1);
  prefs::Flush();
}

void MenuController1::HideLevel() {
  for (const Handle<Object>& level : Levels) Show(level, false);
  Show(levelGui, false);
}

// Stores the page as the player's choice, leaves the map view and clears all grids before the
// delayed ShowGamePlay puts one back.
void MenuController1::SelectedMap() {
  prefs::SetInt(kCurrentMapKey, mapIndex);
  Show(mapGui, false);
  Show(mainGui, true);
  HideLevel();
  After(kLevelsDelay, &MenuController1::ShowGamePlay);
}

bool MenuController1::MapOpen(int map) const { return map == 0 || prefs::GetInt(MapKey(map)) != 0; }

void MenuController1::ShowGamePlay() {
  Show(levelGui, true);
  // The index is read when the delay ends, not when the map was chosen. Map 0, or a map whose key
  // is not 1, falls back to the first grid.
  const int shown = mapIndex > 0 && prefs::GetInt(MapKey(mapIndex)) == 1 ? mapIndex : 0;
  if (shown < std::ssize(Levels)) Show(Levels[shown], true);
}

// The select button excludes the lock and watch buttons. Whatever changes mapIndex or its key must
// call this again, or the buttons describe the page before.
void MenuController1::UnlockMaps() {
  const bool open = MapOpen(mapIndex);
  Show(selectButton, open);
  Show(lockButton, !open);
  Show(watchButton, !open);
}

// The weapon counterpart of UnlockMaps, except that weapon 0 has a key like the others and is not
// open by itself.
void MenuController1::ReleaseGuns() {
  const bool open = prefs::GetInt(GunKey(gunIndex)) != 0;
  Show(watchVidGun, !open);
  Show(lockGUn, !open);
  Show(selectGun, open);
}

// Only asks for the ad. The key is written by UnlokMapReward, which arrives as a message of its
// own.
void MenuController1::UnlockByWatchVid() {
  if (Object* ads = scene::Find(kAdsObject)) ads->Send(&TemplateAds::showAdMobIntertitialMap);
}

void MenuController1::unlockGunshere() {
  if (Object* ads = scene::Find(kAdsObject)) ads->Send(&TemplateAds::showAdMobIntertitialGun);
}

void MenuController1::UnlokMapReward() {
  // The range keeps map 0, which needs no key, and indexes past the last page from creating stray
  // keys.
  if (mapIndex >= 1 && mapIndex < kMaps) prefs::SetInt(MapKey(mapIndex), 1);
  UnlockMaps();
}

void MenuController1::ReleaseGunonADD() {
  if (gunIndex >= 0 && gunIndex < kWeapons) prefs::SetInt(GunKey(gunIndex), 1);
  ReleaseGuns();
}

// The caller keeps the target within 0 to kMaps - 1. The index moves even when Maps has no object
// for that page.
void MenuController1::ShowMapPage(int from, int to) {
  if (to < std::ssize(Maps)) Show(Maps[to], true);
  if (from < std::ssize(Maps)) Show(Maps[from], false);
  mapIndex = to;
}

// From page 6 this goes to 7, the last, so the next button disappears; the previous button is
// shown because there is now a page behind.
void MenuController1::nextMap() {
  if (mapIndex >= kMaps - 1) return;
  ShowMapPage(mapIndex, mapIndex + 1);
  Show(prevButton, true);
  if (mapIndex == kMaps - 1) Show(nextButton, false);
  UnlockMaps();
}

void MenuController1::BackMap() {
  if (mapIndex <= 0) return;
  ShowMapPage(mapIndex, mapIndex - 1);
  Show(nextButton, true);
  if (mapIndex == 0) Show(prevButton, false);
  UnlockMaps();
}

// Stops at index 18 without wrapping. The old page is hidden before the index moves, since
// afterwards it would name the new one.
void MenuController1::NextFunction() {
  if (gunIndex >= kWeapons - 1) return;
  if (gunIndex < std::ssize(waponsList)) Show(waponsList[gunIndex], false);
  ++gunIndex;
  if (gunIndex < std::ssize(waponsList)) Show(waponsList[gunIndex], true);
  ReleaseGuns();
}

void MenuController1::BackFunction() {
  if (gunIndex <= 0) return;
  if (gunIndex < std::ssize(waponsList)) Show(waponsList[gunIndex], false);
  --gunIndex;
  if (gunIndex < std::ssize(waponsList)) Show(waponsList[gunIndex], true);
  ReleaseGuns();
}

// Stored counting from 1, so page 0 is saved as 1.
void MenuController1::SelectedGun() { prefs::SetInt(kSelectedGunKey, gunIndex + 1); }

void MenuController1::showWeapons() {
  for (const Handle<Object>& panel : gunpannelGui) Show(panel, true);
  Show(mainGui, false);
}

void MenuController1::hideWeapons() {
  for (const Handle<Object>& panel : gunpannelGui) Show(panel, false);
  Show(mainGui, true);
}

// Changing view in either direction also closes the settings animation.
void MenuController1::ShowMapGui() {
  Show(mapGui, true);
  Show(mainGui, false);
  StopSetting();
}

void MenuController1::HideMapGui() {
  Show(mapGui, false);
  Show(mainGui, true);
  StopSetting();
}

// Does nothing without a settings object or when that object lacks the loader.
void MenuController1::StopSetting() {
  if (!Settingobject) return;
  if (auto* loader = Settingobject->Get<SettingAnimationLoader>()) loader->stopSettinganimation();
}

void MenuController1::Rate() { device::OpenUrl(settings::Get("store.rate")); }
void MenuController1::More() { device::OpenUrl(settings::Get("store.moreGames")); }

// The template's click plays nothing, whatever the setting says.
void MenuController1::ButtonClick() { prefs::GetInt(keys::kSoundFx); }

void MenuController1::Receive(std::string_view message) {
  const auto& operations = Operations();
  if (const auto found = operations.find(message); found != operations.end()) {
    (this->*found->second)();
  }
}

void CampaignUnlock::Awake() {
  const std::string key = keys::CampaignCompleted(campaign_);
  // A count of 0 becomes 1, so the first level of a campaign is always open.
  if (prefs::GetInt(key) == 0) prefs::SetInt(key, 1);
  unlockedCount = prefs::GetInt(key);
}

void CampaignUnlock::Start() {
  for (int level = 1; level <= kLevels; ++level) {
    // With a count of 5, levels 1 to 5 look open and 6 to 16 locked. Levels count from 1, the
    // arrays from 0.
    const bool open = level <= unlockedCount;
    Show(locked[level - 1], !open);
    Show(unlocked[level - 1], open);
  }
}

void MenuController::Start() {
  if (Object* fade = scene::FindWithTag(kFadeTag)) fade->Destroy();
}

void CustomButton::OnPointerPress() { After(delay, &CustomButton::Delay); }

// The receiver is looked up after the pause, not at the press; if there is none by then, the press
// has no effect.
void CustomButton::Delay() {
  if (Object* receiver = scene::Find(kReceiver)) {
    receiver->Send(&NamedMessage::Receive, std::string_view(functionname));
  }
}

void PageAnimation::Start() { animator_ = object().Get<Animator>(); }

// Play gets the name without its layer: "Base Layer.Compaign2incoming" becomes
// "Compaign2incoming". A name without a dot is passed whole, because npos + 1 wraps to 0. Pages
// built with plays set to false ignore the call.
void PageAnimation::loadAnimation() {
  if (plays_ && animator_)
    animator_->Play(std::string_view(incoming).substr(incoming.find('.') + 1));
}

void PageAnimation::stopanimation() {
  if (plays_ && animator_)
    animator_->Play(std::string_view(outgoing).substr(outgoing.find('.') + 1));
}

}  // namespace game
