#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "ads/rewards/WatchVideoRewardsManager.h"
#include "engine/core/Strings.h"
#include "engine/services/GamesServices.h"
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

/// Fields that hold a term, set where an object is made.
constexpr std::string_view kTermFields[] = {"notifyText"};

bool HasLetters(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

bool IsNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// The string literals of source[from, to) that stand outside any parentheses there.
std::vector<std::string> OpenLiterals(std::string_view source, std::size_t from, std::size_t to) {
  std::vector<std::string> found;
  int depth = 0;
  for (std::size_t at = from; at < to; ++at) {
    if (source[at] == '(') ++depth;
    if (source[at] == ')') --depth;
    if (source[at] != '"') continue;
    const std::size_t end = source.find('"', at + 1);
    if (end == std::string_view::npos || end >= to) break;
    if (depth == 0) found.emplace_back(source.substr(at + 1, end - at - 1));
    at = end;
  }
  return found;
}

/// The text with what stands inside parentheses and quotes left out.
std::string OutsideCalls(std::string_view text) {
  std::string outside;
  int depth = 0;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '(') ++depth;
    if (depth == 0 && !quoted && c != '"') outside += c;
    if (!quoted && c == ')') --depth;
  }
  return outside;
}

/// The literals that a named constant of the file is made of, as in `kHint = "..."` or
/// `kHints[] = {"...", "..."}`.
std::vector<std::string> ConstantLiterals(std::string_view source, std::string_view name) {
  for (std::size_t at = source.find(name); at != std::string_view::npos;
       at = source.find(name, at + 1)) {
    const std::size_t after = at + name.size();
    if ((at > 0 && IsNamePart(source[at - 1])) || IsNamePart(source[after])) continue;
    const std::size_t equals = source.find_first_not_of(" []", after);
    if (equals == std::string_view::npos || source[equals] != '=') continue;
    return OpenLiterals(source, equals, source.find(';', equals));
  }
  return {};
}

/// The names of constants, `kName`, in a piece of code. A field of a table's entry
/// (`kTable[i].field`) is left out: which of the entry's literals it is, this scanner cannot tell.
std::vector<std::string_view> ConstantNames(std::string_view piece) {
  std::vector<std::string_view> names;
  for (std::size_t at = 0; at + 1 < piece.size(); ++at) {
    if (piece[at] != 'k' || !std::isupper(static_cast<unsigned char>(piece[at + 1])) ||
        (at > 0 && IsNamePart(piece[at - 1]))) {
      continue;
    }
    std::size_t last = at;
    while (last < piece.size() && IsNamePart(piece[last])) ++last;
    const std::size_t closing = piece.find(']', last);
    const bool field = last < piece.size() && piece[last] == '[' &&
                       closing != std::string_view::npos && closing + 1 < piece.size() &&
                       piece[closing + 1] == '.';
    if (!field) names.push_back(piece.substr(at, last - at));
    at = last;
  }
  return names;
}

/// The texts handed to the look-up calls in one source file: the literal arguments (both sides of
/// a choice among them), and the named constants that stand in their place, defined in the file
/// or in its header.
void AddLookUps(const std::string& source, const std::string& where, Terms& terms,
                const std::string& header = {}) {
  const auto add = [&](const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      if (HasLetters(text)) terms.emplace(text, where);
    }
  };
  for (const std::string_view call : kLookUps) {
    const std::string opening = std::string(call) + "(";
    for (std::size_t at = source.find(opening); at != std::string::npos;
         at = source.find(opening, at + 1)) {
      if (at > 0 && IsNamePart(source[at - 1])) continue;
      // The text may follow other arguments that hold no text or call of their own.
      std::size_t argument = at + opening.size();
      int depth = 0;
      bool called = false;
      for (std::size_t c = argument; c < source.size() && depth >= 0; ++c) {
        const char here = source[c];
        const bool ends = depth == 0 && (here == ',' || here == ')' || here == ';');
        if (here == '"') c = source.find('"', c + 1);
        if (c == std::string::npos) break;
        if (!ends) {
          if (here == '(') ++depth, called = true;
          if (here == ')') --depth;
          continue;
        }
        const std::string_view piece = std::string_view(source).substr(argument, c - argument);
        // A text put together with others is looked up piece by piece, where it is made.
        const std::vector<std::string> texts = OutsideCalls(piece).find('+') == std::string::npos
                                                   ? OpenLiterals(source, argument, c)
                                                   : std::vector<std::string>{};
        if (!texts.empty()) {
          add(texts);
        } else if (!called) {
          // Kept, because the names point into it.
          const std::string outside = OutsideCalls(piece);
          for (const std::string_view name : ConstantNames(outside)) {
            add(ConstantLiterals(source, name));
            add(ConstantLiterals(header, name));
          }
        }
        if (!texts.empty() || called || here != ',') break;
        argument = c + 1;
      }
    }
  }
  for (const std::string_view field : kTermFields) {
    const std::string assignment = std::string(field) + " = ";
    for (std::size_t at = source.find(assignment); at != std::string::npos;
         at = source.find(assignment, at + 1)) {
      add(OpenLiterals(source, at + assignment.size(), source.find(';', at)));
    }
  }
}

/// A word of two letters or more, outside the format fields of a literal: "Cost {}" has one,
/// "{}m" and "{}X" have none.
bool HasWord(std::string_view literal) {
  int run = 0;
  int depth = 0;
  for (const char c : literal) {
    if (c == '{') ++depth;
    if (c == '}') --depth;
    run = depth == 0 && std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0;
    if (run >= 2) return true;
  }
  return false;
}

/// The literal that an expression puts on screen as it is written, with looked-up texts left out.
std::optional<std::string> BareWords(std::string_view expression) {
  std::string rest;
  int skipped = -1;  // The depth at which a look-up's argument began.
  int depth = 0;
  for (std::size_t at = 0; at < expression.size(); ++at) {
    const char c = expression[at];
    if (c == '"') {
      const std::size_t end = expression.find('"', at + 1);
      if (end == std::string_view::npos) break;
      if (skipped < 0) rest.append(expression.substr(at, end - at + 1));
      at = end;
      continue;
    }
    if (c == '(') {
      const std::string_view before = expression.substr(0, at);
      if (skipped < 0 && before.ends_with("Localized") &&
          (before.size() == 9 || !IsNamePart(before[before.size() - 10]))) {
        skipped = depth;
      }
      ++depth;
    }
    if (c == ')' && --depth == skipped) skipped = -1;
  }
  for (std::size_t at = rest.find('"'); at != std::string::npos; at = rest.find('"', at + 1)) {
    const std::size_t end = rest.find('"', at + 1);
    const std::string literal = rest.substr(at + 1, end - at - 1);
    if (HasWord(literal)) return literal;
    at = end;
  }
  return std::nullopt;
}

/// Captions that the code writes straight onto a label, as `label->text = "..."` or
/// `SetText(label, "...")`, in place of a look-up.
std::vector<std::string> BareCaptions(std::string_view source) {
  std::vector<std::string> found;
  const auto check = [&](std::size_t from, std::size_t to) {
    if (const auto words = BareWords(source.substr(from, to - from))) found.push_back(*words);
  };
  for (const std::string_view assignment : {"->text = ", ".text = "}) {
    for (std::size_t at = source.find(assignment); at != std::string_view::npos;
         at = source.find(assignment, at + 1)) {
      check(at + assignment.size(), source.find(';', at));
    }
  }
  for (const std::string_view setter : {"SetText(", "SetLabel("}) {
    for (std::size_t at = source.find(setter); at != std::string_view::npos;
         at = source.find(setter, at + 1)) {
      if (at > 0 && IsNamePart(source[at - 1])) continue;
      check(at + setter.size(), source.find(';', at));
    }
  }
  return found;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream source;
  source << in.rdbuf();
  return source.str();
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
      if (scene != scenes::kMenu) continue;
      AddRewardSteps(terms);
      // The games services' own screens are made when they are asked for.
      for (const auto show : {&GamesServices::ShowLeaderboards, &GamesServices::ShowAchievements}) {
        (services::Games().*show)();
        Step();
        AddLabels("games services", terms);
      }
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
          const std::optional<WeaponReward> weapon = WeaponOf(step.RewardType);
          if (!weapon || weapon->upgrade > 0) {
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
      if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
      std::filesystem::path header = file.path();
      header.replace_extension(".h");
      const bool hasHeader = header != file.path() && std::filesystem::exists(header);
      AddLookUps(ReadFile(file.path()),
                 std::filesystem::relative(file.path(), IRON_SOURCE_DIR).string(), terms,
                 hasHeader ? ReadFile(header) : std::string());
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
  AddLookUps(R"(constexpr std::string_view kLow = "Low!";
                constexpr std::string_view kTips[] = {"Duck.", "Run."};
                Announce("Go on!", 2.0f); Notify(tags::kPowerUp, "Health Full!");
                Announce(Range(1, 9) < 5 ? "Left" : "Right"); Picked(kLow); Localized(kTips[i]);
                Localized(name); Localized(Pick("Not me")); MyAnnounce("Nor me"); Picked("7");
                Notify(tags::kPowerUp, fmt::format("{} cash", n)); box.notifyText = "Picked";
                Announce(Localized("Weapon") + " = M4", 2.0f);)",
             "fixture", terms);
  const Terms expected{{"Go on!", "fixture"}, {"Health Full!", "fixture"}, {"Left", "fixture"},
                       {"Right", "fixture"},  {"Low!", "fixture"},         {"Duck.", "fixture"},
                       {"Run.", "fixture"},   {"Picked", "fixture"},       {"Weapon", "fixture"}};
  EXPECT_EQ(terms, expected);
}

TEST_F(Translations, TheLookUpScannerFindsConstantsOfTheHeaderAndOfAChoice) {
  Terms terms;
  AddLookUps(R"(Localized(card == kFirst ? kBuy : kSell); Localized(kOwn);
                constexpr std::string_view kOwn = "Own";)",
             "fixture", terms, R"(static constexpr std::string_view kBuy = "Buy it?";
                                  static constexpr std::string_view kSell = "Sell it?";
                                  static constexpr int kFirst = 1;)");
  const Terms expected{{"Buy it?", "fixture"}, {"Sell it?", "fixture"}, {"Own", "fixture"}};
  EXPECT_EQ(terms, expected);
}

TEST_F(Translations, TheCaptionScannerFindsOnlyEnglishWrittenOnALabel) {
  const std::vector<std::string> found = BareCaptions(R"(
      price->text = fmt::format("Cost {}", price); label.text = "Upgraded";
      SetText(error, "Download Error: " + error); SetLabel(owned, fmt::format("x {}", n));
      a->text = fmt::format("{} {}", Localized("Upgrade"), price); b->text = Localized("Done");
      c->text = fmt::format("{}m", metres); d.text = "1"; SetText(e, ""); f->text = name;
      g->text = fmt::format("{}: {}", Localized("Error"), why);)");
  const std::vector<std::string> expected{"Cost {}", "Upgraded", "Download Error: "};
  EXPECT_EQ(found, expected);
}

TEST_F(Translations, NoCaptionIsWrittenInEnglishPastTheTable) {
  for (const auto& file : std::filesystem::recursive_directory_iterator(IRON_SOURCE_DIR)) {
    if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
    for (const std::string& caption : BareCaptions(ReadFile(file.path()))) {
      ADD_FAILURE() << std::filesystem::relative(file.path(), IRON_SOURCE_DIR).string()
                    << " writes \"" << caption << "\" on a label without Localized";
    }
  }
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
