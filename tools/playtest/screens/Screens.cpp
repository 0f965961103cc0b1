#include "playtest/screens/Screens.h"

#include <filesystem>

#include "engine/render/Render.h"
#include "engine/storage/Prefs.h"
#include "foundation/SceneNames.h"
#include "menus/hub/GUIManager.h"
#include "menus/rating/RatePopUpScript.h"
#include "missions/GUIManagerInGame.h"
#include "playtest/FirstRun.h"
#include "playtest/bot/Bot.h"
#include "playtest/mission/Launch.h"

namespace playtest {
namespace {

/// Long enough for the kit's transitions to end.
constexpr float kSettleSeconds = 0.6f;
constexpr float kStartSeconds = 40.0f;

class Album {
 public:
  Album(Session& session, std::string folder) : session_(session), folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
  }

  void Shot(std::string_view name) {
    Settle(kSettleSeconds);
    render::SaveScreenshot(fmt::format("{}/{:02}-{}.png", folder_, ++count_, name));
  }

  /// Each tap waits for what it opens.
  bool Tap(std::string_view path) {
    const bool tapped = session_.hand.Tap(path);
    Settle(0.1f);
    return tapped;
  }
  void Back() {
    session_.hand.Hit(Key::Escape);
    Settle(0.1f);
  }
  void Settle(float seconds) {
    for (float until = time::RealNow() + seconds; time::RealNow() < until;) {
      if (!SitThroughAd(session_)) session_.Step();
    }
  }
  /// Runs until the condition holds, sitting through ads.
  bool Await(const std::function<bool()>& condition, float seconds) {
    for (float until = time::RealNow() + seconds; !condition();) {
      if (time::RealNow() > until) return false;
      if (!SitThroughAd(session_)) session_.Step();
    }
    return true;
  }

  /// Opens a screen by its taps, takes its picture and closes it by its own way out.
  void Screen(std::string_view name, std::initializer_list<std::string_view> open,
              std::initializer_list<std::string_view> close) {
    for (const std::string_view tap : open) {
      if (!Tap(tap)) return;
    }
    Shot(name);
    for (const std::string_view tap : close) Tap(tap);
  }

  int count() const { return count_; }

 private:
  Session& session_;
  std::string folder_;
  int count_ = 0;
};

GUIManager& Hub() { return *GUIManager::instance; }

void Menu(Album& album, const ScreensOptions& options) {
  album.Await([] { return GUIManager::instance && Hub().languageSelectionParent->active(); }, 5.0f);
  album.Shot("language-chooser");
  album.Tap("LanguageChooser/" + options.language);
  album.Shot("menu");

  // The map opens on the first chapter's missions; back leads to the chapters, then out.
  album.Screen("map", {"MainPanel/Campaign"}, {});
  album.Back();
  album.Shot("map-chapters");
  album.Back();
  // Each screen's builder names its panel to the hub.
  if (Hub().gunpannelGui) album.Screen("shop", {"MainPanel/Shop"}, {"Shop/Back"});
  if (Hub().achievements) {
    album.Screen("achievements", {"MainPanel/Achievements"}, {"Achievements/Back"});
  }
  album.Await([] { return Hand::CanTap("MainPanel/DailyBonus"); }, 5.0f);
  if (Hand::CanTap("MainPanel/DailyBonus")) {
    album.Screen("daily-bonus", {"MainPanel/DailyBonus"}, {"DailyBonusMenu/Panel/Close"});
  }
  album.Screen("statistics", {"MainPanel/Statistics"}, {"Statistics/Back"});
  album.Screen("settings", {"MainPanel/Settings"}, {});
  album.Screen("settings-language", {"Settings/Language"}, {});
  album.Back();
  album.Back();
  album.Screen("share", {"MainPanel/Share"}, {"ShareDialog/Close"});
  album.Tap("MainPanel/GamesServices");
  album.Await([] { return Hub().GPGSMenuObj->active(); }, 5.0f);
  album.Screen("games-services", {}, {"GamesDialog/Close"});
  album.Screen("quit", {"MainPanel/Quit"}, {"QuitDialog/Stay"});
  album.Screen("legendary-locked", {"MainPanel/LegendaryMode"}, {"ModeNotice/OK"});
  album.Screen("leaderboard-login", {"MainPanel/Leaderboard"}, {});
  album.Back();
  album.Screen("rewards", {"MainPanel/FreeRewards"}, {"RewardLadder/Back"});
  album.Screen("tickets", {"MainPanel/Tickets"}, {});
  album.Back();
  album.Screen("menu-again", {}, {});
}

/// The menu prompt comes at the sixth start; the next start is the sixth.
void RatePrompt(Session& session, Album& album) {
  prefs::SetInt("rateCounter", 5);
  session.Open(scenes::kMenu);
  album.Shot("rate");
  album.Tap("RatePopup/Later");
}

/// A mission's own settings, pause and rate prompt, from its corner buttons.
void Mission(Session& session, Album& album) {
  LaunchMission(session, 1);
  if (!album.Await(
          [] {
            return GUIManagerInGame::instance &&
                   GUIManagerInGame::instance->gamePlayPanelObj->active();
          },
          kStartSeconds)) {
    throw std::runtime_error("the mission never began");
  }
  album.Screen("mission-settings", {"Corner/Settings"}, {"SettingsPanel/Done"});
  album.Screen("mission-pause", {"Corner/Pause"}, {"PausePanel/Resume"});
  prefs::SetInt("missionsSucceeded", 2);
  GUIManagerInGame::instance->rpScript->CheckAndShowPopup();
  album.Screen("mission-rate", {}, {"RatePopup/Unhappy"});
  album.Screen("mission-enjoy", {}, {"EnjoyPopup/No"});
  album.Screen("mission-feedback", {}, {"FeedbackPopup/No"});
}

/// The older screens, which no live screen leads to: the template menu and the swipe shop in
/// scenes of their own, and the older card shop, whose panel nothing in play opens.
void OlderScreens(Session& session, Album& album) {
  session.Open(scenes::kOlderMenu);
  album.Settle(1.2f);
  album.Shot("older-menu");
  album.Screen("older-maps", {"MainGui/Buttons/Maps"}, {"MapGui/Maps/Close"});
  album.Screen("older-weapons", {"MainGui/Buttons/Weapons"}, {"Weapons/Close"});
  session.Open(scenes::kOlderShop);
  album.Shot("older-swipe-shop");
  album.Screen("older-swipe-shop-confirm", {"Shop/ScrollView/Strip/Card0/Controls/Buy"},
               {"ConfirmPurchase/Panel/Buttons/No"});
  session.Open(scenes::kMenu);
  album.Settle(1.0f);
  Object* screen = scene::Find("MenuScreen");
  if (Object* cards = screen ? screen->FindChild("OlderCardShop") : nullptr) {
    cards->SetActive(true);
    album.Screen("older-card-shop", {"OlderCardShop/Body/Cards/Card1"}, {"OlderCardShop/Back"});
  }
}

}  // namespace

int SaveScreens(const ScreensOptions& options) {
  const TemporaryFolder data;
  Session session(data.path(), 1, 0, options.size);
  Album album(session, options.folder);
  SkipFirstRun();
  // The calendar offers itself once a mission has been played.
  prefs::SetInt("FirstPlay", 1);
  session.Open(scenes::kSplash);
  if (!album.Await([] { return scene::CurrentName() == scenes::kMenu; }, kStartSeconds)) {
    throw std::runtime_error("the menu never came");
  }
  Menu(album, options);
  RatePrompt(session, album);
  Mission(session, album);
  OlderScreens(session, album);
  return album.count();
}

}  // namespace playtest
