#pragma once

#include "ads/rewards/AdRewardPopup.h"
#include "content/screens/ads/AdScreens.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/startup/Managers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Calendar.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Hand.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/hub/GUIManager.h"
#include "support/EngineTest.h"

namespace game {

/// A main menu made of the bonus and achievement screens alone, over a bare hub: a main panel,
/// a hidden map, a badge, and the reward popup unless a test leaves it out.
class MenuFixture : public EngineTest {
 protected:
  static constexpr DateTime kToday{2025, 6, 10};

  explicit MenuFixture(bool withServices = false) {
    Instantiate(withServices ? ManagersWithServicesPrefab() : ManagersPrefab());
  }

  void OpenMenu(bool withPopup = true) {
    Open([withPopup] {
      GameState::GetInstance();
      Object& controller = scene::Create("GUIManager");
      controller.Add<AudioSource>();
      GUIManager& hub = controller.Add<GUIManager>();
      MenuBuild build{kit::AddScreen("MenuScreen"), kit::AddScreen("MenuWorld", -10), controller,
                      hub};
      Object& main = kit::AddBox(build.screen, "MainPanel");
      hub.mainGui = main;
      hub.questsText = kit::AddText(main, "Quests", kit::TopLeft({}, {60, 30}));
      hub.mapGui = kit::AddBox(build.screen, "Map").SetActive(false);
      BuildBonusScreens(build);
      BuildAchievementScreens(build);
      if (withPopup) BuildRewardPopup();
    });
  }

  Hand& hand() { return hand_; }
  static int Medals() { return GameStatisticsManager::instance->totalMedals; }
  static bool Shown(std::string_view path) { return Hand::Find(path) != nullptr; }

 private:
  Hand hand_{[this] { Step(); }};
};

}  // namespace game
