#pragma once

#include <string_view>

#include "engine/audio/Sound.h"
#include "foundation/Common.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

/// The four switches and the language list, in the main menu and in a mission's pause menu. Every
/// choice goes straight into the preferences, where the rest of the game reads it.
class SettingsManager final : public Component {
 public:
  static inline Handle<SettingsManager> instance;
  static Handle<SettingsManager> Instance() { return instance; }

  Handle<Object> settingspanel;
  Handle<Object> selectlanguageButton;
  Handle<Object> languagespanel;
  Sound btnClick;  ///< The menu's own, where there is a menu.
  Handle<Object> bgmusic;
  Handle<Object> miniMapOnTexture;
  Handle<Object> miniMapOffTexture;
  Handle<Object> soundOnTexture;
  Handle<Object> soundOffTexture;
  Handle<Object> musicOnTexture;
  Handle<Object> musicOffTexture;
  Handle<Object> autoFireOnTexture;
  Handle<Object> autoFireOffTexture;
  Handle<Object> graphicsLowTexture;
  Handle<Object> graphicsHighTexture;

  void SoundOnOff();
  void MusicOnOff();
  void AutoFireOnOff();
  void GraphicsHighLow();
  void MiniMapOnOff() {}
  void LanguagesButtonTap();
  /// The label must hold one of the localization table's language names.
  void selectLanguage(const Handle<Text>& language);

 private:
  void Awake() override { instance = this; }
  void Start() override;
  /// A pause menu's screen opens again after another switch may have changed the sound.
  void OnEnable() override;

  void ShowLooks();
  void Click();
  void ShowSound(bool on);
  void ShowMusic(bool on);
  void ShowAutoFire(bool on);
  void ShowQuality(bool low);
};

/// Plays the older template menu's settings screen in and out.
class SettingAnimationLoader final : public Component {
 public:
  Handle<Animator> anim;

  void loadSettingAnimation();
  void stopSettinganimation();

 private:
  void Start() override;
};

/// A button of the older template menu's settings that asks that menu to close them.
class RemoveSetting final : public Component {
 public:
  /// The object that carries the older menu's controller.
  static constexpr std::string_view kReceiver = "PlayBtn";

  /// Nothing happens without such an object.
  void RemoveSettingg();
};

/// Marks a settings screen; it does nothing.
class settingactive final : public Component {};

/// The older quality switch, whose values 1 and 2 read as low and high.
class graphicsController final : public Component {
 public:
  Handle<Object> HighTexture;
  Handle<Object> LowTexture;
  Sound btnClick;

  void OnClick();

 private:
  void Start() override;
};

}  // namespace game
