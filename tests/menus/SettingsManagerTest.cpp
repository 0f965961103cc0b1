/*
 * Checks the switches of the menu's settings page, two older buttons that work on the same
 * matters, and the settings panel within a mission. A switch is tapped and then read from the
 * stored value and from the picture shown, and for sound, music and quality from the effect as
 * well. The pages share their prefs keys, so a value left by one of them is what another finds
 * when it opens.
 */
#include "engine/audio/Audio.h"
#include "engine/render/Render.h"
#include "engine/ui/text/Localization.h"
#include "menus/MenuTest.h"
#include "menus/legacy/TemplateMenu.h"
#include "menus/settings/SettingsManager.h"
#include "missions/MissionTest.h"

namespace game {
namespace {

class SettingsManagerTest : public MenuTest {
 protected:
  // Values that the page should start from have to be stored before this call.
  void OpenSettings() {
    OpenMenu();
    ASSERT_TRUE(hand.Tap("MainPanel/Settings"));
  }
  // Looked up at each use and not kept, since a test may open the menu a second time.
  static SettingsManager& settings() { return *SettingsManager::instance; }
  // A running total, so tests compare it with a count taken just before the tap.
  static int Clicks() { return audio::TimesPlayed(Sound("Sounds/UI/Click")); }
};

TEST_F(SettingsManagerTest, AFreshInstallStartsWithSoundMusicAutoFireAndHighQuality) {
  OpenSettings();
  EXPECT_EQ(prefs::GetInt(keys::kSoundFx), keys::kOn);
  EXPECT_EQ(prefs::GetInt(keys::kMusic), keys::kOn);
  EXPECT_EQ(prefs::GetInt(keys::kMinimap), 1);
  EXPECT_TRUE(Shown(settings().soundOnTexture));
  EXPECT_TRUE(Shown(settings().musicOnTexture));
  EXPECT_TRUE(Shown(settings().bgmusic)) << "the menu's music plays";
  EXPECT_TRUE(Shown(settings().graphicsHighTexture));
  EXPECT_FALSE(Shown(settings().graphicsLowTexture));
  EXPECT_TRUE(Shown(settings().autoFireOnTexture)) << "the first run's grant";
  EXPECT_EQ(render::Quality(), render::kHighQuality);
}

TEST_F(SettingsManagerTest, OnlySwitchingTheSoundOnIsHeard) {
  OpenSettings();
  int before = Clicks();
  ASSERT_TRUE(hand.Tap("Settings/Sound/Switch"));
  Step(2);
  EXPECT_EQ(prefs::GetInt(keys::kSoundFx), keys::kOff);
  EXPECT_TRUE(Shown(settings().soundOffTexture));
  // A click decided by the old value would be heard here and missed when the sound comes back on.
  EXPECT_EQ(Clicks(), before);

  before = Clicks();
  ASSERT_TRUE(hand.Tap("Settings/Sound/Switch"));
  Step(2);
  EXPECT_EQ(prefs::GetInt(keys::kSoundFx), keys::kOn);
  EXPECT_EQ(Clicks(), before + 1);
}

TEST_F(SettingsManagerTest, MusicAndAutoFireFlipAndMusicIsSavedAtOnce) {
  OpenSettings();
  ASSERT_TRUE(hand.Tap("Settings/Music/Switch"));
  EXPECT_EQ(prefs::GetInt(keys::kMusic), keys::kOff);
  EXPECT_FALSE(Shown(settings().bgmusic));
  EXPECT_TRUE(Shown(settings().musicOffTexture));
  ASSERT_TRUE(hand.Tap("Settings/AutoFire/Switch"));
  EXPECT_EQ(prefs::GetInt(keys::kAutoFire), 0);
  EXPECT_TRUE(Shown(settings().autoFireOffTexture));

  // Opening the menu again stands for the next start; both switches must come back as they were
  // left.
  OpenMenu();
  EXPECT_FALSE(Shown(settings().bgmusic)) << "music stays off at the next start";
  EXPECT_TRUE(Shown(settings().autoFireOffTexture));
}

// Builds bare scenes with just the objects that a test needs, without the menu around them.
class SettingsCompanionsTest : public EngineTest {
 protected:
  // Takes the place of the older menu and counts how often it is asked to close its settings.
  struct Stopper final : Component, SettingStopper {
    void StopSetting() override { ++stops; }
    int stops = 0;
  };
};

TEST_F(SettingsCompanionsTest, TheOlderMenuIsAskedToCloseItsSettingsOnlyWhereItIs) {
  Handle<RemoveSetting> button;
  Open([&] { button = scene::Create("Close").Add<RemoveSetting>(); });
  button->RemoveSettingg();  // No older menu here: nothing happens.

  Handle<Stopper> stopper;
  // The second scene has a button of its own, so the handle is pointed at the new one before it is
  // pressed.
  Open([&] {
    button = scene::Create("Close").Add<RemoveSetting>();
    stopper = scene::Create("PlayBtn").Add<Stopper>();
  });
  button->RemoveSettingg();
  EXPECT_EQ(stopper->stops, 1);
}

TEST_F(SettingsCompanionsTest, TheOlderQualitySwitchGoesBetweenOneAndTwo) {
  Handle<graphicsController> quality;
  Open([&] { quality = scene::Create("Quality").Add<graphicsController>(); });
  // Holds before any click: adding the component to the scene is enough to store the 2.
  EXPECT_EQ(prefs::GetInt("Quality"), 2) << "0 is stored as 2";
  quality->OnClick();
  EXPECT_EQ(prefs::GetInt("Quality"), 1);
  quality->OnClick();
  EXPECT_EQ(prefs::GetInt("Quality"), 2);
}

// The older switch leaves 2, which reads as high.
TEST_F(SettingsManagerTest, QualityLeftAtTwoNeedsTwoPressesToReachLow) {
  prefs::SetInt("Quality", 2);
  OpenSettings();
  EXPECT_TRUE(Shown(settings().graphicsHighTexture));
  // On this page 1 reads as low, while 0 and 2 read as high. The first press takes 2 to 0, so
  // picture and render quality stay as they are; the second takes 0 to 1 and both change.
  ASSERT_TRUE(hand.Tap("Settings/Quality/Switch"));
  EXPECT_EQ(prefs::GetInt("Quality"), 0);
  EXPECT_TRUE(Shown(settings().graphicsHighTexture));
  EXPECT_EQ(render::Quality(), render::kHighQuality);
  ASSERT_TRUE(hand.Tap("Settings/Quality/Switch"));
  EXPECT_EQ(prefs::GetInt("Quality"), 1);
  EXPECT_TRUE(Shown(settings().graphicsLowTexture));
  EXPECT_EQ(render::Quality(), render::kLowQuality);
}

TEST_F(SettingsManagerTest, ALanguagePickedLaterLeavesTheChooserHidden) {
  OpenSettings();
  ASSERT_TRUE(hand.Tap("Settings/Language"));
  ASSERT_TRUE(hand.Tap("LanguagePage/German"));
  EXPECT_EQ(localization::Language(), "German");
  EXPECT_FALSE(Shown(hub().languageSelectionParent));
  EXPECT_FALSE(Shown(hub().languageSelectionBlocker));
  // At 1, this flag lets later starts go without the language chooser.
  EXPECT_EQ(prefs::GetInt("firstTimeLanguage"), 1);
  // Both rows are checked, because the mark has to leave the old language as well as reach the new
  // one.
  EXPECT_TRUE(hub().LanguagesPanel->Part("German").Part("Chosen").activeSelf());
  EXPECT_FALSE(hub().LanguagesPanel->Part("English").Part("Chosen").activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using SettingsInMissionTest = MissionTest;

// The pause menu has a sound switch of its own.
TEST_F(SettingsInMissionTest, TheMissionsSettingsShowTheSwitchesAsTheyStandWhenOpened) {
  Play(k_JungleDay_Easy, WavesOf({1}));
  ASSERT_TRUE(hand.Tap("Corner/Settings"));
  // Found once and kept, so the same picture is read again after the panel was closed and
  // reopened.
  const Handle<Object> soundOn =
      hud().settingsPanel->FindInTree("Sound")->Part("Switch").Part("On");
  EXPECT_TRUE(soundOn->activeSelf());
  ASSERT_TRUE(hand.Tap("SettingsPanel/Done"));

  // Changes the stored sound while the panel is closed. The panel can show it only by reading the
  // store again when it opens.
  hud().SoundOnOff();
  EXPECT_EQ(prefs::GetInt(keys::kSoundFx), keys::kOff);
  ASSERT_TRUE(hand.Tap("Corner/Settings"));
  EXPECT_FALSE(soundOn->activeSelf());
  ASSERT_TRUE(hand.Tap("SettingsPanel/Sound/Switch"));
  EXPECT_EQ(prefs::GetInt(keys::kSoundFx), keys::kOn);
  EXPECT_TRUE(soundOn->activeSelf());
}

}  // namespace
}  // namespace game
