#pragma once

#include "content/Scenes.h"
#include "content/screens/startup/Managers.h"
#include "engine/input/InputQueue.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Hand.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "menus/hub/GUIManager.h"
#include "playtest/FirstRun.h"
#include "support/EngineTest.h"

namespace game {

/// Runs the real scene "Menu 1", with the managers that the splash makes and a language already
/// chosen, and works it with a hand.
class MenuTest : public EngineTest {
 protected:
  MenuTest() {
    // The game state reads the addresses once, when it is first made.
    settings::Set("store.android", "https://store.example/android?id=meadows");
    settings::Set("store.ios", "https://store.example/ios");
    settings::Set("store.rate", "https://store.example/rate");
    settings::Set("support.email", "support@meadows.example");
    RegisterScenes();
    scene::Register(scenes::kMissionIntro, [] {});
    Instantiate(ManagersWithServicesPrefab());
    prefs::SetInt("firstTimeLanguage", 1);
    playtest::SkipFirstRun();
  }

  /// A start of the menu, as after the splash or a mission.
  void OpenMenu() {
    Open(scenes::kMenu);
    Step();
  }

  static GUIManager& hub() { return *GUIManager::instance; }
  static GameState& state() { return GameState::GetInstance(); }
  static bool Shown(const Handle<Object>& panel) { return panel && panel->activeSelf(); }

  void Back() { hand.Hit(Key::Escape); }
  /// Holds a modifier while a letter goes up.
  void Chord(Key modifier, Key letter) {
    input::PushKey(modifier, true);
    Step();
    hand.Hit(letter);
    input::PushKey(modifier, false);
    Step();
  }

  Hand hand{[this] { Step(); }};
};

}  // namespace game
