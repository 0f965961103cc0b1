#include "playtest/screens/Screens.h"

#include <filesystem>
#include <tuple>

#include "enemies/soldiers/EnemyAI.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/services/GamesServices.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/layout/Group.h"
#include "engine/ui/text/Localization.h"
#include "engine/ui/text/LocalizedText.h"
#include "engine/ui/text/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "menus/hub/GUIManager.h"
#include "menus/rating/RatePopUpScript.h"
#include "menus/rating/Rating.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/training/TutorialManager.h"
#include "playtest/Fingers.h"
#include "playtest/FirstRun.h"
#include "playtest/mission/Launch.h"

namespace playtest {
namespace {

/// Long enough for the kit's transitions to end.
constexpr float kSettleSeconds = 0.6f;
constexpr float kStartSeconds = 40.0f;

std::string PathOf(const Object& object) {
  return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

/// How much of a label shows through the groups above it, and whether one of them cuts it off.
struct Sight {
  float alpha = 1.0f;
  bool clipped = false;
};

Sight SightOf(const Text& label) {
  Sight sight{label.color.a * label.fadeAlpha()};
  for (const Object* above = label.object().parent(); above; above = above->parent()) {
    if (const auto* group = above->Get<Group>()) sight.alpha *= group->alpha;
    ForEachElement(*above, [&sight](const Element& element) {
      sight.clipped = sight.clipped || element.Clips();
    });
  }
  return sight;
}

/// Prints the labels on show that a player would find cut off, off the screen or left in English,
/// as a guide for whoever looks at the pictures.
void Inspect(std::string_view shot, Vec2 screen) {
  constexpr float kUnseen = 0.05f;
  constexpr float kSlack = 1.0f;  ///< Pixels.
  const bool english = localization::Language() == "English";
  for (const Text* label : scene::FindAll<Text>()) {
    if (label->text.empty() || label->style.font == Font::Icons || !label->enabled()) continue;
    const Sight sight = SightOf(*label);
    if (sight.alpha < kUnseen) continue;
    const auto report = [&](std::string_view problem) {
      fmt::print(stderr, "{}: {} \"{}\" at {}\n", shot, problem, label->text,
                 PathOf(label->object()));
    };
    if (label->Overflows()) report("cut off");
    const Rect rect = label->frame().ScreenRect();
    if (!sight.clipped && (rect.min.x < -kSlack || rect.min.y < -kSlack ||
                           rect.max().x > screen.x + kSlack || rect.max().y > screen.y + kSlack)) {
      report("off the screen");
    }
    const auto* term = label->object().Get<LocalizedText>();
    if (!english && term && label->text == term->term() &&
        std::any_of(label->text.begin(), label->text.end(),
                    [](unsigned char c) { return std::isalpha(c); })) {
      report("in English");
    }
  }
}

/// A hand on the menus that also takes a picture of each screen. Every control that it names must
/// be there to tap: one that is not is logged as an error.
class Album : public Fingers {
 public:
  Album(Session& session, std::string folder, Vec2 screen)
      : Fingers(session), folder_(std::move(folder)), screen_(screen) {
    std::filesystem::create_directories(folder_);
  }

  void Shot(std::string_view name) {
    Settle(kSettleSeconds);
    const std::string shot = fmt::format("{:02}-{}", ++count_, name);
    render::SaveScreenshot(fmt::format("{}/{}.png", folder_, shot));
    Inspect(shot, screen_);
  }

  /// Opens a screen by its taps, takes its picture and closes it by its own way out.
  void Screen(std::string_view name, std::initializer_list<std::string_view> open,
              std::initializer_list<std::string_view> close) {
    for (const std::string_view tap : open) {
      if (!MustTap(tap)) return;
    }
    Shot(name);
    for (const std::string_view tap : close) MustTap(tap);
  }

  int count() const { return count_; }

 private:
  std::string folder_;
  Vec2 screen_;
  int count_ = 0;
};

GUIManager& Hub() { return *GUIManager::instance; }

void Menu(Album& album, const ScreensOptions& options) {
  album.Await([] { return GUIManager::instance && Hub().languageSelectionParent->active(); }, 5.0f);
  album.Shot("language-chooser");
  album.MustTap("LanguageChooser/" + options.language);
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
  album.MustTap("MainPanel/GamesServices");
  album.Await([] { return Hub().GPGSMenuObj->active(); }, 5.0f);
  album.Screen("games-services", {}, {"GamesDialog/Close"});
  services::Games().ShowLeaderboards();
  album.Screen("games-leaderboards", {}, {"Profile/OK"});
  services::Games().ShowAchievements();
  album.Screen("games-achievements", {}, {"Profile/OK"});
  album.Screen("quit", {"MainPanel/Quit"}, {"QuitDialog/Stay"});
  album.Screen("legendary-locked", {"MainPanel/LegendaryMode"}, {"ModeNotice/OK"});
  album.Screen("leaderboard-login", {"MainPanel/Leaderboard"}, {});
  album.Back();
  album.Screen("rewards", {"MainPanel/FreeRewards"}, {"RewardLadder/Back"});
  album.Screen("tickets", {"MainPanel/Tickets"}, {});
  album.Back();
  album.Screen("menu-again", {}, {});
}

/// Each page of the opening story and of the ending, once its caption has come in.
void Story(Session& session, Album& album) {
  constexpr float kPageSeconds = 5.5f;
  constexpr float kCaptionSeconds = 1.4f;
  for (const auto& [scene, name, pages] : {std::tuple{scenes::kGameIntro, "story", 4},
                                           std::tuple{scenes::kGameComplete, "ending", 3}}) {
    session.Open(scene);
    album.Settle(kCaptionSeconds - kSettleSeconds);
    for (int page = 1; page <= pages; ++page) {
      album.Shot(fmt::format("{}-{}", name, page));
      album.Settle(kPageSeconds - kSettleSeconds);
    }
  }
}

/// The menu prompt comes at the sixth start; the next start is the sixth.
void RatePrompt(Session& session, Album& album) {
  prefs::SetInt(rating::kRateCounter, 5);
  session.Open(scenes::kMenu);
  album.Shot("rate");
  album.MustTap("RatePopup/Later");
}

void BeginMission(Session& session, Album& album, int mission) {
  LaunchMission(session, mission);
  if (!album.Await(
          [] {
            return GUIManagerInGame::instance &&
                   GUIManagerInGame::instance->gamePlayPanelObj->active();
          },
          kStartSeconds)) {
    throw std::runtime_error("the mission never began");
  }
}

/// The training's hints, wave by wave, and its closing banner.
void Training(Session& session, Album& album) {
  BeginMission(session, album, 0);
  album.Shot("training");
  TutorialManager* tutorial = scene::FindFirst<TutorialManager>();
  if (!tutorial) return;
  for (int wave = 1; wave < std::ssize(tutorial->tutorialWave); ++wave) {
    tutorial->index = wave;
    tutorial->IncWave();
    album.Shot(fmt::format("training-{}", wave));
  }
  tutorial->isTrainingDone();
  album.Shot("training-complete");
}

/// A mission's HUD with its call-outs and warnings, its own settings, pause and rate prompt from
/// its corner buttons, and both of its endings.
void Mission(Session& session, Album& album) {
  BeginMission(session, album, 1);
  GUIManagerInGame& hud = *GUIManagerInGame::instance;
  album.Shot("mission-hud");
  Announce("More gunners spotted on radar. Eliminate all!", 0.0f);
  album.Shot("mission-notice");
  hud.SetSuicideWarningTypeAttack(true);
  hud.EnableSuicideWarning(true);
  hud.AnimateLowHealth();
  hud.TriggerLowTime();
  album.Shot("mission-warnings");
  hud.DisableSuicideWarning();
  hud.DeAnimateLowHealth();
  hud.UnTriggerLowTime();
  album.Screen("mission-settings", {"Corner/Settings"}, {"SettingsPanel/Done"});
  album.Screen("mission-pause", {"Corner/Pause"}, {"PausePanel/Resume"});
  prefs::SetInt(rating::kMissionsSucceeded, 2);
  GUIManagerInGame::instance->rpScript->CheckAndShowPopup();
  album.Screen("mission-rate", {}, {"RatePopup/Unhappy"});
  album.Screen("mission-enjoy", {}, {"EnjoyPopup/No"});
  album.Screen("mission-feedback", {}, {"FeedbackPopup/No"});

  GUIManagerInGame::KilledAnimals = GameController::enemiesShouldDie;
  hud.CheckMissionEndStatus();
  album.Await(
      [] {
        const GUIManagerInGame& shown = *GUIManagerInGame::instance;
        return shown.stateGame == GUIManagerInGame::SUCCESS && !shown.CountingUp();
      },
      kStartSeconds);
  album.Shot("mission-success");
  BeginMission(session, album, 1);
  GUIManagerInGame::instance->FailMission();
  album.Shot("mission-failed");
}

/// A bomber holding his ground in front of the player, inside the range at which the HUD warns of
/// him, seen 2 s and 4 s after he came that near. Every bomber of the mission holds his ground, so
/// that none starts his last run and the range sign stays the one on show.
void BomberInRange(Session& session, Album& album) {
  constexpr int kBombers = NumberOf(AllMissions::k_CompoundDay_Bombers);
  constexpr float kAhead = 12.0f;       ///< Metres; the HUD warns from 17.
  constexpr float kToTheRight = 24.0f;  ///< Degrees.
  BeginMission(session, album, kBombers);
  EnemyAI* near = nullptr;
  for (EnemyAI* soldier : scene::FindAll<EnemyAI>()) {
    if (!soldier->isSuicideBomber) continue;
    soldier->isStaticEnemy = true;
    if (!near) near = soldier;
  }
  if (!near) throw std::runtime_error("the bombers' mission has no bomber");
  const Object& view = *GameController::instance->playerupper;
  // Off to the right, clear of the fountain straight ahead.
  const Vec3 ahead = Euler({0.0f, kToTheRight, 0.0f}) * Normalized(Flat(view.forward()));
  const Vec3 above = GameController::instance->player1->position() + ahead * kAhead + kUp * 5.0f;
  const std::optional<RayHit> ground = physics::Raycast(above, kDown, 20.0f);
  near->object().SetPosition(ground ? ground->point : above - kUp * 5.9f);
  near->object().SetRotation(LookRotation(-ahead));
  album.Settle(2.0f - kSettleSeconds);
  album.Shot("mission-bomber-2s");
  album.Settle(2.0f - kSettleSeconds);
  album.Shot("mission-bomber-4s");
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
  album.Screen("older-swipe-shop-next", {"Shop/Next"}, {});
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
  Album album(session, options.folder, options.size);
  SkipFirstRun();
  // The calendar offers itself once a mission has been played.
  prefs::SetInt(keys::kFirstPlay, 1);
  session.Open(scenes::kSplash);
  if (!album.Await([] { return scene::CurrentName() == scenes::kMenu; }, kStartSeconds)) {
    throw std::runtime_error("the menu never came");
  }
  Menu(album, options);
  RatePrompt(session, album);
  Story(session, album);
  Training(session, album);
  Mission(session, album);
  BomberInRange(session, album);
  OlderScreens(session, album);
  return album.count();
}

}  // namespace playtest
