/*
 * Keeps the settings switches in step with the stored preferences, and holds the small components
 * of an older template menu. At its start SettingsManager fills in missing sound and music values,
 * shows every state and applies the quality. Each toggle then reads its preference, writes the new
 * value and updates its pair of pictures; sound and music also inform the level's sound manager,
 * and quality the renderer. graphicsController shares the quality key but only stores it.
 */
#include "menus/settings/SettingsManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Render.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/text/Localization.h"
#include "engine/ui/text/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/saving/SaveNotices.h"
#include "menus/hub/GUIManager.h"
#include "menus/hub/HubPanels.h"
#include "menus/legacy/TemplateMenu.h"
#include "missions/audio/LevelSoundManager.h"

namespace game {
namespace {

constexpr std::string_view kQuality = "Quality";
/// "Quality" at 1 is low; anything else is high.
constexpr int kLowQualityValue = 1;

// Panels may be unassigned; skipping an empty handle lets the rest of a screen still update.
void Show(const Handle<Object>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void ShowPair(const Handle<Object>& on, const Handle<Object>& off, bool isOn) {
  Show(on, isOn);
  Show(off, !isOn);
}

}  // namespace

void SettingsManager::Start() {
  if (GUIManager::instance) btnClick = GUIManager::instance->btnClick;
  prefs::SetInt(keys::kMinimap, 1);
  // Zero counts as never chosen and becomes on. This has to happen before ShowLooks reads the
  // values, or a first run would show sound and music as off.
  if (prefs::GetInt(keys::kSoundFx) == 0) prefs::SetInt(keys::kSoundFx, keys::kOn);
  if (prefs::GetInt(keys::kMusic) == 0) prefs::SetInt(keys::kMusic, keys::kOn);
  ShowLooks();
  render::SetQuality(prefs::GetInt(kQuality) == kLowQualityValue ? render::kLowQuality
                                                                 : render::kHighQuality);
}

// The first enabling can come before Start has filled in the missing values, so it is left to
// Start to show them.
void SettingsManager::OnEnable() {
  if (started()) ShowLooks();
}

void SettingsManager::ShowLooks() {
  ShowSound(prefs::GetInt(keys::kSoundFx) == keys::kOn);
  ShowMusic(prefs::GetInt(keys::kMusic) == keys::kOn);
  ShowQuality(prefs::GetInt(kQuality) == kLowQualityValue);
  ShowAutoFire(prefs::GetInt(keys::kAutoFire) != 0);
}

// Asks the stored sound preference on each tap, so a click stays silent as soon as effects are
// off, whatever the music setting.
void SettingsManager::Click() {
  if (prefs::GetInt(keys::kSoundFx) != keys::kOn) return;
  if (AudioSource* source = object().Get<AudioSource>()) source->PlayOneShot(btnClick);
}

void SettingsManager::ShowSound(bool on) { ShowPair(soundOnTexture, soundOffTexture, on); }

void SettingsManager::ShowMusic(bool on) {
  ShowPair(musicOnTexture, musicOffTexture, on);
  // The music object follows the preference as well, so each refresh of the pictures also sets
  // whether that object is active.
  Show(bgmusic, on);
}

void SettingsManager::ShowAutoFire(bool on) { ShowPair(autoFireOnTexture, autoFireOffTexture, on); }

void SettingsManager::ShowQuality(bool low) {
  ShowPair(graphicsLowTexture, graphicsHighTexture, low);
}

void SettingsManager::SoundOnOff() {
  LevelSoundManager* level = LevelSoundManager::instance.get();
  // Anything other than kOn counts as off here, so a toggle from such a value switches on.
  const bool on = prefs::GetInt(keys::kSoundFx) != keys::kOn;
  prefs::SetInt(keys::kSoundFx, on ? keys::kOn : keys::kOff);
  ShowSound(on);
  if (level && on) level->SoundFxOn();
  if (level && !on) level->SoundFxOff();
  // So only switching on is heard.
  Click();
}

void SettingsManager::MusicOnOff() {
  Click();
  LevelSoundManager* level = LevelSoundManager::instance.get();
  const bool on = prefs::GetInt(keys::kMusic) != keys::kOn;
  prefs::SetInt(keys::kMusic, on ? keys::kOn : keys::kOff);
  ShowMusic(on);
  if (level && on) level->MusicOn();
  if (level && !on) level->MusicOff();
  prefs::Flush();
}

void SettingsManager::AutoFireOnOff() {
  Click();
  // Auto fire is stored as plain 0 or 1, not as kOn and kOff, and gets no default in Start: a
  // missing value means off.
  const bool on = prefs::GetInt(keys::kAutoFire) == 0;
  prefs::SetInt(keys::kAutoFire, on ? 1 : 0);
  ShowAutoFire(on);
}

void SettingsManager::GraphicsHighLow() {
  Click();
  const bool low = prefs::GetInt(kQuality) == 0;
  prefs::SetInt(kQuality, low ? kLowQualityValue : 0);
  ShowQuality(low);
  render::SetQuality(low ? render::kLowQuality : render::kHighQuality);
}

void SettingsManager::LanguagesButtonTap() {
  Show(settingspanel, false);
  Show(languagespanel, true);
}

void SettingsManager::selectLanguage(const Handle<Text>& language) {
  if (language) localization::SetLanguage(language->text);
  // The first choice also takes down the main menu's language selection, if there is a menu, and
  // lets SaveNotices speak either way. The flag is written after this test, since writing it
  // earlier would skip the block.
  if (prefs::GetInt(hub::kFirstTimeLanguage) == 0) {
    if (GUIManager* menu = GUIManager::instance.get()) {
      Show(menu->languageSelectionParent, false);
      Show(menu->languageSelectionBlocker, false);
    }
    SaveNotices::TellOfDamagedSave();
  }
  prefs::SetInt(hub::kFirstTimeLanguage, 1);
}

void SettingAnimationLoader::Start() {
  // An animator assigned beforehand is kept; the own object's is only the fallback.
  if (!anim) anim = object().Get<Animator>();
}

void SettingAnimationLoader::loadSettingAnimation() {
  if (anim) anim->Play("SettingIncomeAnimation");
}

void SettingAnimationLoader::stopSettinganimation() {
  if (anim) anim->Play("SettingOutGoingnimation");
}

void RemoveSetting::RemoveSettingg() {
  // The receiver is looked up by name at each tap, so the button needs no handle to it.
  if (Object* receiver = scene::Find(kReceiver)) receiver->Send(&SettingStopper::StopSetting);
}

void graphicsController::Start() {
  // Replaces a missing value with 2, so that OnClick moves between 2 and 1. SettingsManager reads
  // 0 and 2 alike as high.
  if (prefs::GetInt(kQuality) == 0) prefs::SetInt(kQuality, 2);
}

void graphicsController::OnClick() {
  prefs::SetInt(kQuality, prefs::GetInt(kQuality) == 1 ? 2 : 1);
}

}  // namespace game
