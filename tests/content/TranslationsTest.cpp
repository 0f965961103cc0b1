#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "ads/rewards/WatchVideoRewardsManager.h"
#include "engine/core/Strings.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/LocalizedText.h"
#include "foundation/tables/MissionDetails.h"
#include "menus/MenuTest.h"
#include "missions/CurrentMission.h"
#include "missions/objectives/MissionObjectives.h"
#include "missions/objectives/ObjectivesManager.h"
#include "online/leaderboard/GetLeaderboardWebService.h"

// Every text that the player reads in a language of the table: each term that a label or the
// code asks for has a row, and each row a translation in every column that the fonts can draw.
namespace game {
namespace {

using Terms = std::map<std::string, std::string>;  ///< Term to where it was asked for.

/// Written in scripts of their own: a cell that reads as the English one was not translated.
constexpr std::string_view kOwnScripts[] = {"Arabic", "Russian", "Chinese", "Japanese", "Persian"};

/// The calls that look their first text argument up in the table.
constexpr std::string_view kLookUps[] = {"Localized", "Announce",         "AnnounceCount",
                                         "Notify",    "NotifyUnlessBusy", "CountObjectiveKill",
                                         "Picked",    "ShowTitle",        "ShowNotificiationAlert"};

bool HasLetters(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

/// The literal texts handed to the look-up calls in one source file.
void AddLookUps(const std::string& source, const std::string& where, Terms& terms) {
  for (const std::string_view call : kLookUps) {
    const std::string opening = std::string(call) + "(";
    for (std::size_t at = source.find(opening); at != std::string::npos;
         at = source.find(opening, at + 1)) {
      if (at > 0 &&
          (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_')) {
        continue;
      }
      // The text may follow other arguments that hold no text or call of their own.
      std::size_t quote = at + opening.size();
      while (quote < source.size() && source[quote] != '"' && source[quote] != '(' &&
             source[quote] != ')' && source[quote] != ';') {
        ++quote;
      }
      if (quote >= source.size() || source[quote] != '"') continue;
      const std::size_t end = source.find('"', quote + 1);
      if (end == std::string::npos) continue;
      const std::string text = source.substr(quote + 1, end - quote - 1);
      if (HasLetters(text)) terms.emplace(text, where);
    }
  }
}

class Translations : public MenuTest {
 protected:
  static const LocalizationTable& table() { return state().allLocalizationData; }

  static void AddLabels(std::string_view where, Terms& terms) {
    for (const LocalizedText* label : scene::FindAll<LocalizedText>(Hidden::Include)) {
      if (HasLetters(label->term())) terms.emplace(label->term(), where);
    }
  }

  /// The labels of every scene as built, with their hidden panels, and the texts of its tables:
  /// reward steps, leaderboard tabs, and each mission's title, description and objectives.
  Terms SceneTerms() {
    Terms terms;
    for (const std::string_view scene :
         {scenes::kSplash, scenes::kMenu, scenes::kGameIntro, scenes::kGameComplete,
          scenes::kOlderMenu, scenes::kOlderShop}) {
      Open(scene);
      Step();
      AddLabels(scene, terms);
      if (scene == scenes::kMenu) AddRewardSteps(terms);
    }
    for (const auto& tab : GetLeaderboardWebService::kTabs) terms.emplace(tab.title, "leaderboard");
    for (const MissionDetails::Mission& mission : MissionDetails::GetInstance().missionsList) {
      const std::string where = fmt::format("mission {}", NumberOf(mission.enumValue));
      terms.emplace(mission.title, where);
      terms.emplace(mission.description, where);
      for (const std::string_view objective : MissionObjectives::Of(mission.enumValue).terms) {
        terms.emplace(objective, where);
      }
    }
    for (int number = 0; number <= NumberOf(AllMissions::k_SeaPortNight_Endless); ++number) {
      const auto mission = static_cast<AllMissions>(number);
      ChooseMission(mission);
      const std::string where = fmt::format("{} in {}", NameOf(mission), CurrentMissionScene());
      Open(scenes::kMissionIntro);
      Step();
      AddLabels("mission intro", terms);
      Open(CurrentMissionScene());
      Step(3);
      AddLabels(where, terms);
      for (const auto& row : ObjectivesManager::instance->missionObjectives) {
        terms.emplace(row.objective, where);
      }
    }
    return terms;
  }

  static void AddRewardSteps(Terms& terms) {
    const auto ladders = scene::FindAll<WatchVideoRewardsManager>(Hidden::Include);
    ASSERT_EQ(ladders.size(), 1u);
    for (const auto* lists : {&ladders[0]->RewardRefills, &ladders[0]->RandomRewardRefills}) {
      for (const auto& list : *lists) {
        for (const auto& step : list.rewardButtonDetails) {
          // A weapon is called by its name, as in the shop.
          if (step.RewardType.kind != LadderReward::Kind::Weapon) {
            terms.emplace(step.HeadingText, "rewards");
          }
        }
      }
    }
  }

  static void ChooseMission(AllMissions mission) {
    state().currentMission = mission;
    state().isInTutorial = mission == AllMissions::k_Tutorial;
    if (const auto* details = MissionDetails::GetInstance().FindByNumber(NumberOf(mission))) {
      state().currentMissionTitle = details->title;
    }
    prefs::SetInt(keys::kCurrentLevel, NumberOf(mission));
  }

  /// Texts that the code hands to a look-up as they are written in it.
  static Terms CodeTerms() {
    Terms terms;
    for (const auto& file : std::filesystem::recursive_directory_iterator(IRON_SOURCE_DIR)) {
      if (file.path().extension() != ".cpp") continue;
      const std::string path = file.path().string();
      std::ifstream in(path);
      std::stringstream source;
      source << in.rdbuf();
      AddLookUps(source.str(), std::filesystem::relative(path, IRON_SOURCE_DIR).string(), terms);
    }
    return terms;
  }

  static void ExpectRows(const Terms& terms) {
    for (const auto& [term, where] : terms) {
      EXPECT_NE(table().Find(term), nullptr) << "no row for \"" << term << "\" of " << where;
    }
  }
};

TEST_F(Translations, TheLookUpScannerTakesOnlyTextArguments) {
  Terms terms;
  AddLookUps(R"(Announce("Go on!", 2.0f); Notify(tags::kPowerUp, "Health Full!");
                Localized(name); Localized(Pick("Not me")); MyAnnounce("Nor me"); Picked("7"))",
             "fixture", terms);
  EXPECT_EQ(terms, (Terms{{"Go on!", "fixture"}, {"Health Full!", "fixture"}}));
}

TEST_F(Translations, EveryLabelOfEveryScreenHasARow) { ExpectRows(SceneTerms()); }

TEST_F(Translations, EveryTextThatTheCodeLooksUpHasARow) {
  const Terms terms = CodeTerms();
  ASSERT_GT(terms.size(), 50u);
  ExpectRows(terms);
}

TEST_F(Translations, EveryCellIsTranslatedAndDrawable) {
  for (const Value& row : table().rows()) {
    const std::string english = row[LocalizationTable::kTermColumn].Text();
    SCOPED_TRACE(english);
    for (const std::string_view language : LocalizationTable::kLanguages) {
      const std::string cell = row[language].Text();
      EXPECT_NE(cell, "") << language;
      if (std::ranges::find(kOwnScripts, language) != std::end(kOwnScripts) &&
          HasLetters(english)) {
        EXPECT_NE(cell, english) << language << " left in English";
      }
      const std::u32string characters = strings::Decode(cell);
      for (const Font font : {Font::Regular, Font::Bold}) {
        const auto glyphs = engine::ui::fonts::Shape(characters, font,
                                                     engine::ui::fonts::RunsRightToLeft(characters),
                                                     language == "Japanese");
        EXPECT_FALSE(glyphs.empty()) << language;
        for (const engine::ui::fonts::Glyph& glyph : glyphs) {
          EXPECT_NE(glyph.index, 0u)
              << language << " cannot draw U+" << std::hex << glyph.character;
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
