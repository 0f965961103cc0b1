#pragma once

#include "content/screens/menu/MenuScreens.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Hand.h"
#include "engine/ui/Widgets.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "foundation/tables/MissionDetails.h"
#include "menus/hub/GUIManager.h"
#include "menus/map/ChapterButton.h"
#include "menus/map/LevelManager.h"
#include "menus/map/MissionScrollItem.h"
#include "menus/map/MissionScrollerMultiple.h"
#include "support/EngineTest.h"

namespace game {

/// The map's screens as the menu builds them, on a scene of their own, with the map open.
class MapTest : public EngineTest {
 protected:
  MapTest() {
    scene::Register(scenes::kGameIntro, [] {});
    scene::Register(scenes::kMissionIntro, [] {});
  }

  /// Progress is read as the menu starts, so set it first.
  void OpenMenu() {
    Open([] {
      Object& screen = kit::AddScreen("Screen");
      Object& world = kit::AddScreen("World", -1);
      Object& controller = scene::Create("Controller");
      MenuBuild build{screen, world, controller, controller.Add<GUIManager>()};
      BuildMapScreens(build);
    });
    hub().mapGui->SetActive(true);
    hub().mapGuiWorld->SetActive(true);
    Step();
  }

  static GUIManager& hub() { return *scene::FindFirst<GUIManager>(); }
  static LevelManager& map() { return *LevelManager::instance; }
  static MissionScrollItem& Card(int chapter, int index) {
    return *map().missionScrollerMultiple->scrollItems.at(chapter).at(index);
  }
  static int ChapterSize(int chapter) {
    return static_cast<int>(MissionDetails::GetInstance().chaptersList.at(chapter).size());
  }
  static int Required(int chapter) {
    return MissionDetails::GetInstance().starsQualificationsList.at(chapter);
  }
  /// Spreads a number of Heroic stars over the first missions, three at most each.
  static void GiveStars(int stars, std::string_view mode = "Heroic") {
    for (int position = 1; stars > 0; ++position) {
      prefs::SetInt(keys::Rewards(mode, position), std::min(stars, 3));
      stars -= 3;
    }
  }
  /// Which cards of a chapter a player sees open.
  static std::vector<bool> OpenCards(int chapter) {
    std::vector<bool> open;
    for (const auto& card : map().missionScrollerMultiple->scrollItems.at(chapter)) {
      open.push_back(!card->locked && !card->lockImage->activeSelf());
    }
    return open;
  }
  static std::vector<bool> FirstOpen(int chapter, int count) {
    std::vector<bool> open(ChapterSize(chapter), false);
    for (int i = 0; i < count && i < std::ssize(open); ++i) open[i] = true;
    return open;
  }
  static std::string TextOf(const Handle<Text>& text) { return text->text; }

  Hand hand{[this] { Step(); }};
};

}  // namespace game
