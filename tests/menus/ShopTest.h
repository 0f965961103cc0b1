#pragma once

#include "content/Scenes.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/startup/Managers.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Hand.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/hub/GUIManager.h"
#include "menus/shop/ShopKeys.h"
#include "menus/shop/ShopManagerNew.h"
#include "menus/shop/WeaponScrollItem.h"
#include "menus/tutorial/Tutorial.h"
#include "support/EngineTest.h"

namespace game {

/// The main menu with the real shop and first-run gate, beside a stand-in for the hub's main
/// panel whose items carry the names that the gate looks for.
class ShopTest : public EngineTest {
 protected:
  using enum ShopManagerNew::TutorialState;

  /// With the outside services, as the splash makes them, the shop can offer videos.
  explicit ShopTest(bool withServices = false) {
    scene::Register(scenes::kMissionIntro, [this] {
      ++trainingStarts;
      scene::Create("Intro");
    });
    Instantiate(withServices ? ManagersWithServicesPrefab() : ManagersPrefab());
  }

  /// As the shop's first run leaves things: both weapons bought and equipped, the training played.
  static void SkipFirstRun(int cash = 5000, int medals = 500) {
    for (const std::string_view key :
         {keys::kShopTutorial, keys::kTrainingDone, keys::kTutorialComplete}) {
      prefs::SetInt(key, 1);
    }
    for (const AllGuns gun : {AllGuns::M1911, AllGuns::Mp5}) {
      prefs::SetInt(keys::WeaponPurchased(NameOf(gun)), 1);
      prefs::SetInt(keys::WeaponLevel(NameOf(gun)), 1);
    }
    prefs::SetInt(keys::kPrimaryWeapon, NumberOf(AllGuns::M1911));
    prefs::SetInt(keys::kSecondaryWeapon, NumberOf(AllGuns::Mp5));
    SetBalance(cash, medals);
  }

  static void SetBalance(int cash, int medals) {
    prefs::SetInt(keys::kTotalCash, cash);
    prefs::SetInt(keys::kTotalMedals, medals);
    if (GameStatisticsManager* statistics = GameStatisticsManager::instance.get()) {
      statistics->totalCash = cash;
      statistics->totalMedals = medals;
    }
  }

  /// Loads the menu; `openShop` goes on into the shop, as its entry on the main panel does.
  void OpenMenu(bool openShop = true) {
    Open([] {
      Object& screen = kit::AddScreen("Menu");
      Object& world = kit::AddScreen("World", -1);
      Object& controller = scene::Create("Menu Controller");
      auto& hub = controller.Add<GUIManager>();
      Object& main = kit::AddBox(screen, "MainPanel");
      float y = 200;
      for (const char* item : {"Campaign", "Shop", "Statistics", "Leaderboard", "Training"}) {
        kit::AddButton(main, item, kit::TopLeft({40, y}, {200, 60}), item);
        y += 70;
      }
      hub.mainGui = main;
      MenuBuild build{screen, world, controller, hub};
      BuildShopScreens(build);
      // The hub's shop entry, which starts the shop tutorial on the first run.
      main.Part("Shop").Require<Button>().onClick.Add(hub, [&hub] {
        auto& shop = hub.object().Require<ShopManagerNew>();
        if (shop.tutorialState == not_started) shop.UpdateTutorialStateTo(shop_opened);
        shop.ShowShopMenu();
      });
    });
    GUIManager::instance = *scene::Find("Menu Controller")->Get<GUIManager>();
    Step();
    if (openShop) {
      ASSERT_TRUE(hand.Tap("MainPanel/Shop"));
    }
  }

  static ShopManagerNew& shop() { return GUIManager::instance->object().Require<ShopManagerNew>(); }
  static GameStatisticsManager& statistics() { return *GameStatisticsManager::instance; }
  static int Cash() { return prefs::GetInt(keys::kTotalCash); }
  static int Medals() { return prefs::GetInt(keys::kTotalMedals); }
  static bool Owns(AllGuns gun) { return prefs::GetInt(keys::WeaponPurchased(NameOf(gun))) == 1; }
  static int LevelOf(AllGuns gun) { return prefs::GetInt(keys::WeaponLevel(NameOf(gun))); }
  static bool Shown(std::string_view path) { return Hand::Find(path) != nullptr; }

  /// Taps a card of the strip, by its weapon's name.
  bool TapCard(AllGuns gun) { return hand.Tap(fmt::format("Cards/{}", NameOf(gun))); }

  Hand hand{[this] { Step(); }};
  int trainingStarts = 0;
};

}  // namespace game
