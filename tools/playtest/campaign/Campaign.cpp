#include "playtest/campaign/Campaign.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "foundation/tables/MissionDetails.h"
#include "menus/hub/GUIManager.h"
#include "menus/map/ChapterButton.h"
#include "menus/map/LevelManager.h"
#include "menus/map/MissionScrollItem.h"
#include "menus/map/MissionScrollerMultiple.h"
#include "menus/shop/ShopKeys.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "playtest/JsonString.h"
#include "playtest/OwnProcess.h"
#include "playtest/campaign/Shopper.h"
#include "playtest/mission/MissionRun.h"

namespace playtest {
namespace {

constexpr float kLoadSeconds = 90.0f;

/// What one start of the game did; it crosses from the game's process to the run's as bytes.
struct Tally {
  int won = 0;  ///< Campaign missions, in order: the next to play is one past this.
  int attempts = 0;
  int retries = 0;
  int purchases = 0;
  int trainingDone = 0;
  int reachedEnding = 0;
  int legendaryWon = 0;
  int endlessWon = 0;
  int cash = 0;
  int medals = 0;
  int stars = 0;
  int errors = 0;
  std::array<char, 200> problem{};

  void Problem(const std::string& what) {
    if (problem[0] == '\0') std::snprintf(problem.data(), problem.size(), "%s", what.c_str());
  }
};

/// Where a start of the game stops, as a player who quits there.
struct Life {
  int quitAfterWins;  ///< Campaign missions won in all.
  bool midFight;      ///< Quits in the next mission's first moments, not on the menu.
  bool finale;        ///< Legendary and endless, after the ending.
};

constexpr Life kLives[] = {{4, false, false},
                           {12, true, false},
                           {24, false, false},
                           {game::kCampaignMissions, false, false},
                           {game::kCampaignMissions, false, true}};
constexpr float kMidFightSeconds = 20.0f;

class Player {
 public:
  Player(Session& session, Tally& tally, const CampaignOptions& options)
      : session_(session), tally_(tally), options_(options) {
    fingers_.betweenFrames = [this] { DismissPopups(); };
  }

  void Note(const std::string& line) const {
    if (options_.verbose) fmt::print("campaign: {}\n", line);
  }

  void Start() {
    session_.Open(scenes::kSplash);
    if (!AwaitMenu()) throw std::runtime_error("the menu never came after the splash");
    if (GUIManager::instance->languageSelectionParent->active()) {
      Note("chooses English");
      fingers_.Tap("LanguageChooser/English");
    }
  }

  /// The first run: the shop's two purchases, then the training that they lead to.
  void FirstRun() {
    if (prefs::GetInt(keys::kShopTutorial) != 1) {
      Note("buys the first two weapons");
      fingers_.Tap("MainPanel/Shop");
      for (const std::string_view tap :
           {"Cards/M1911", "Details/Buy", "Cards/Mp5", "Details/Buy"}) {
        if (!fingers_.TapWhenReady(tap, 5.0f))
          throw std::runtime_error(fmt::format("cannot tap {}", tap));
      }
    }
    if (prefs::GetInt(keys::kTrainingDone) != 1) {
      if (!AwaitMission()) throw std::runtime_error("the training never began");
      const MissionResult result = Play();
      if (result.end != MissionResult::End::Success) {
        throw std::runtime_error("the bot did not finish the training: " + result.Json());
      }
      if (!AwaitMenu()) throw std::runtime_error("the menu never came after the training");
    }
    tally_.trainingDone = prefs::GetInt(keys::kTrainingDone);
  }

  /// Plays on from the map up to `wins` campaign missions won, or to a mission it cannot pass.
  bool Campaign(int wins) {
    while (tally_.won < wins) {
      const int mission = tally_.won + 1;
      if (!PlayFromMap(mission)) return false;
      ++tally_.won;
      if (mission == game::kCampaignMissions) {
        if (!fingers_.Await([] { return scene::CurrentName() == scenes::kGameComplete; }, 30.0f)) {
          tally_.Problem("the last mission's success did not lead to the ending");
          return false;
        }
        Note("reached the ending");
        tally_.reachedEnding = 1;
        // The ending's story runs to its end and starts the game over.
        if (!AwaitMenu(300.0f)) tally_.Problem("the ending never led back to the menu");
        return tally_.problem[0] == '\0';
      }
    }
    return true;
  }

  /// Closes the game a little way into the next mission.
  void QuitMidFight() {
    if (!Launch(tally_.won + 1)) return;
    Note("quits in the middle of a fight");
    Play(kMidFightSeconds);
  }

  void Finale() {
    ToMainPanel();
    Note("switches to Legendary");
    fingers_.Tap("MainPanel/LegendaryMode");
    fingers_.Settle(0.5f);
    if (GameState::GetInstance().IsHeroic()) {
      tally_.Problem("Legendary stayed locked after the campaign");
      fingers_.Tap("ModeNotice/OK");
    } else {
      tally_.legendaryWon = PlayFromMap(1) ? 1 : 0;
    }
    ToMainPanel();
    fingers_.Tap("MainPanel/HeroicMode");
    tally_.endlessWon = PlayFromMap(game::kCampaignMissions + 1, true) ? 1 : 0;
  }

  void Close() {
    tally_.cash = prefs::GetInt(keys::kTotalCash);
    tally_.medals = prefs::GetInt(keys::kTotalMedals);
    tally_.stars = GameState::GetInstance().GetTotalStarsForCurrentMode();
    tally_.errors = log::ErrorCount();
    tally_.purchases += shopper_.purchases();
  }

 private:
  /// What comes in the way: the day's bonus is claimed, prompts to rate or to write are put off.
  void DismissPopups() {
    for (const std::string_view no : {"RatePopup/No", "EnjoyPopup/No", "FeedbackPopup/No"}) {
      if (Hand::CanTap(no)) fingers_.Tap(no);
    }
    if (scene::CurrentName() != scenes::kMenu || !GUIManager::instance) return;
    if (Hand::CanTap("DailyBonusMenu/Claim")) {
      Note("claims the daily bonus");
      fingers_.Tap("DailyBonusMenu/Claim");
      fingers_.Settle(2.0f);
    }
    for (const std::string_view away :
         {"DailyBonusMenu/Close", "RatePopup/Later", "TournamentPopup/Close", "QuitDialog/Stay"}) {
      if (Hand::CanTap(away)) fingers_.Tap(away);
    }
  }

  bool AwaitMenu(float seconds = kLoadSeconds) {
    const bool came = fingers_.Await(
        [] {
          return scene::CurrentName() == scenes::kMenu && GUIManager::instance &&
                 GUIManager::instance->mainGui;
        },
        seconds);
    fingers_.Settle(1.5f);
    return came;
  }

  bool AwaitMission() {
    return fingers_.Await(
        [this] {
          if (scene::CurrentName() == scenes::kGameIntro && Hand::CanTap("Skip")) {
            Note("skips the story");
            fingers_.Tap("Skip");
          }
          return GameController::instance && GUIManagerInGame::instance;
        },
        kLoadSeconds);
  }

  MissionResult Play(float timeLimit = MissionOptions{}.timeLimit) {
    MissionOptions options;
    options.timeLimit = timeLimit;
    options.temper.seed = options_.seed + tally_.attempts * std::uint64_t{7919};
    ++tally_.attempts;
    const MissionResult result = PlayMission(session_, options);
    fmt::print("campaign: {} {}\n", GameState::GetInstance().currentGameMode, result.Json());
    return result;
  }

  void ToMainPanel() {
    for (int tries = 0; tries < 4 && !Hand::CanTap("MainPanel/Campaign"); ++tries) fingers_.Back();
  }

  /// From the main panel, through the map's chapter and card, to the mission's result; retried
  /// until won or out of tries. Leaves the game back on the menu.
  bool PlayFromMap(int mission, bool endless = false) {
    for (int tries = 0; tries < options_.triesPerMission; ++tries) {
      if (tries > 0) ++tally_.retries;
      if (!Launch(mission)) return false;
      const MissionResult result = Play();
      const bool won = result.end == MissionResult::End::Success;
      if (endless && won) {
        // An endless mission goes on; the player leaves it once the waves are cleared.
        LeaveMission();
        return AwaitMenu();
      }
      if (won) {
        // The last mission's success leads on to the ending by itself.
        if (mission == game::kCampaignMissions) return true;
        if (!fingers_.TapWhenReady("SuccessPanel/Menu", 20.0f)) {
          tally_.Problem(fmt::format("no way back to the menu after mission {}", mission));
          return false;
        }
        return AwaitMenu();
      }
      if (result.end == MissionResult::End::Failure) {
        // Back through the menu, to buy what may help before the next try.
        if (!fingers_.TapWhenReady(endless ? "EndlessPanel/Menu" : "FailedPanel/Menu", 20.0f)) {
          tally_.Problem(fmt::format("no way back to the menu after losing mission {}", mission));
          return false;
        }
      } else {
        LeaveMission();
      }
      if (!AwaitMenu()) return false;
    }
    tally_.Problem(
        fmt::format("mission {} not won in {} tries", mission, options_.triesPerMission));
    return false;
  }

  void LeaveMission() {
    fingers_.Tap("Corner/Pause");
    fingers_.Settle(1.5f);
    fingers_.Tap("PausePanel/Menu");
  }

  /// Opens the mission's card on the map, with the weapons that it asks for, and waits for it.
  bool Launch(int mission) {
    ToMainPanel();
    shopper_.Shop();
    ToMainPanel();
    if (!fingers_.Tap("MainPanel/Campaign")) {
      tally_.Problem("the campaign could not be opened");
      return false;
    }
    const MissionDetails::ChapterAndIndex place =
        MissionDetails::GetInstance().GetMissionChapterAndIndex(mission - 1);
    LevelManager& map = *LevelManager::instance;
    if (map.chapterSelected && map.selectedChapter != place.chapter) fingers_.Back();
    if (!map.chapterSelected) fingers_.Tap(map.chapterButtons.at(place.chapter)->object());
    if (!map.chapterSelected || map.selectedChapter != place.chapter) {
      tally_.Problem(
          fmt::format("chapter {} could not be opened for mission {}", place.chapter + 1, mission));
      return false;
    }
    MissionScrollItem& card =
        *map.missionScrollerMultiple->scrollItems.at(place.chapter).at(place.index);
    if (card.locked) {
      tally_.Problem(fmt::format("mission {} is locked on the map", mission));
      return false;
    }
    const GameState& state = GameState::GetInstance();
    Note(fmt::format("launches mission {} with {} and {}, cash {}", mission,
                     NameOf(state.primaryWeapon), NameOf(state.secondaryWeapon),
                     prefs::GetInt(keys::kTotalCash)));
    fingers_.Tap(card.object());
    if (!AwaitMission()) {
      tally_.Problem(fmt::format("mission {} never began", mission));
      return false;
    }
    return true;
  }

  Session& session_;
  Tally& tally_;
  const CampaignOptions& options_;
  Fingers fingers_{session_};
  Shopper shopper_{fingers_};
};

/// One start of the game on the data folder, in a process of its own, as the game keeps statics.
Tally LiveOnce(const std::string& data, const CampaignOptions& options, const Life& life,
               const Tally& before, int number) {
  const OwnProcess ended = RunInOwnProcess([&] {
    Tally tally = before;
    tally.problem = {};
    try {
      Session session(data, options.seed + number, number);
      Player player(session, tally, options);
      player.Start();
      player.FirstRun();
      if (player.Campaign(life.quitAfterWins)) {
        if (life.midFight) player.QuitMidFight();
        if (life.finale) player.Finale();
      }
      player.Close();
    } catch (const std::exception& error) {
      tally.Problem(error.what());
      tally.errors = std::max(tally.errors, log::ErrorCount());
    }
    std::string bytes(sizeof tally, '\0');
    std::memcpy(bytes.data(), &tally, sizeof tally);
    return bytes;
  });
  Tally tally = before;
  if (ended.report.size() == sizeof tally) {
    std::memcpy(&tally, ended.report.data(), sizeof tally);
  } else {
    tally.errors = before.errors + 1;
  }
  const std::string fault = ended.Fault();
  if (!fault.empty()) tally.Problem("the game's process " + fault);
  if (ended.report.size() != sizeof tally) tally.Problem("the game's process sent no report");
  return tally;
}

/// What the run still lacks once its last start has ended; empty when it did all that it should.
std::string Shortfall(const Tally& tally, int errors) {
  if (tally.reachedEnding != 1) return "the ending was not reached";
  if (tally.legendaryWon != 1) return "mission 1 in Legendary was not won";
  if (tally.endlessWon != 1) {
    return fmt::format("the endless mission was not played through {} waves",
                       MissionOptions{}.endlessWaves);
  }
  if (errors > 0) return fmt::format("{} errors were logged", errors);
  return {};
}

}  // namespace

CampaignResult PlayCampaign(const CampaignOptions& options) {
  const TemporaryFolder data;
  Tally tally;
  int errors = 0;
  int restarts = -1;
  for (const Life& life : kLives) {
    ++restarts;
    tally.errors = 0;
    tally = LiveOnce(data.path(), options, life, tally, restarts);
    errors += tally.errors;
    if (tally.problem[0] != '\0') break;
  }
  if (tally.problem[0] == '\0') tally.Problem(Shortfall(tally, errors));
  CampaignResult result;
  result.passed = tally.problem[0] == '\0';
  result.json = fmt::format(
      R"({{"won":{},"attempts":{},"retries":{},"restarts":{},"training":{},"ending":{},"legendary":{},"endless":{},"purchases":{},"cash":{},"medals":{},"stars":{},"errors":{},"problem":{}}})",
      tally.won, tally.attempts, tally.retries, restarts, tally.trainingDone == 1,
      tally.reachedEnding == 1, tally.legendaryWon == 1, tally.endlessWon == 1, tally.purchases,
      tally.cash, tally.medals, tally.stars, errors, JsonString(tally.problem.data()));
  return result;
}

}  // namespace playtest
