/*
 * Covers the way from a string to what a label shows: choice of glyphs, joining and direction,
 * line breaks, shrinking, translation and timed typing. Some tests work on a TextBlock or
 * BreakLines directly, the others on Text components in the fixture's scene.
 */
#include "UiTest.h"
#include "engine/core/Strings.h"
#include "engine/ui/text/Localization.h"
#include "engine/ui/text/TextBlock.h"
#include "engine/ui/text/Typewriter.h"

namespace engine {
namespace {

using TextTest = UiTest;

// The box is 2000 wide so that the short samples stay on one line.
std::vector<ui::TextBlock::PlacedGlyph> GlyphsOf(const std::string& text, TextStyle style = {}) {
  ui::TextBlock block;
  block.Set(text, style, {2000, 100});
  return block.glyphs();
}

TEST_F(TextTest, EveryScriptOfTheGameHasGlyphs) {
  for (const Font font : {Font::Regular, Font::Bold}) {
    for (const auto& placed :
         GlyphsOf("Ağİß Миссия مهمة گچپژ۱ 任务 ミッション ∞°★", {.font = font})) {
      // Index 0 is the font's glyph for characters it lacks.
      EXPECT_NE(placed.glyph.index, 0u) << "character " << placed.glyph.character;
    }
  }
  EXPECT_EQ(GlyphsOf("arrow_back", {.font = Font::Icons}).size(), 1u);
}

TEST_F(TextTest, ArabicIsJoinedAndRunsLeftwardsAroundItsNumbers) {
  const auto glyphs = GlyphsOf("ممم 12");
  std::vector<int> order;
  order.reserve(glyphs.size());
  for (const auto& placed : glyphs) order.push_back(placed.glyph.character);
  // Glyphs are listed from left to right: the digits, 4 and 5, keep their own order, then come the
  // space and the letters backwards.
  ASSERT_EQ(order, (std::vector{4, 5, 3, 2, 1, 0}));
  // The letter is the same three times, but its final, middle and initial shapes differ.
  EXPECT_NE(glyphs[3].glyph.index, glyphs[4].glyph.index);
  EXPECT_NE(glyphs[4].glyph.index, glyphs[5].glyph.index);
}

TEST_F(TextTest, LinesBreakWhereTheirScriptAllows) {
  const std::pair<const char*, const char*> cases[] = {{"aa bb  cc", "aa bb|cc|"},
                                                       {"aa-bbbb", "aa-|bbbb|"},
                                                       {"abcdefg", "abcde|fg|"},
                                                       {"", "|"},
                                                       {"一二三四五。六", "一二三四|五。六|"}};
  // Every character counts as 1 wide and a line holds 5. Spaces at a break are dropped, and since
  // a full stop may not begin a line, the character before it moves down with it.
  for (const auto& [text, expected] : cases) {
    const std::u32string characters = strings::Decode(text);
    std::string lines;
    for (const auto& line : ui::BreakLines(characters, std::vector(characters.size(), 1.0f), 5)) {
      lines += strings::Encode(characters.substr(line.begin, line.end - line.begin)) + "|";
    }
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(TextTest, ALongWordShrinksRatherThanBreaks) {
  ui::TextBlock block;
  block.Set("Einstellungen", {.size = 40}, {150, 200});
  EXPECT_LE(block.extent().x, 150.1f);
  // A height of one font size means the word is still on a single line.
  EXPECT_EQ(block.extent().y, block.fontSize());

  Text& label = Box(*screen, "Label", {}, {150, 30}).Add<Text>("Einstellungen");
  EXPECT_FALSE(label.Overflows());
  label.text = std::string(300, 'W');
  // Shrinking has its limit. No step runs after the text is set, so the answer has to follow the
  // new text at once.
  EXPECT_TRUE(label.Overflows());
}

TEST_F(TextTest, LabelsFollowTheLanguageEvenWhileHidden) {
  localization::SetTranslator([](std::string_view term, std::string_view language) {
    return term == "Shop" && language == "German" ? "Laden" : "";
  });
  Text& label = screen->AddChild("Label").SetActive(false).Add<Text>();
  LocalizedText& term = label.object().Add<LocalizedText>("Shop");
  EXPECT_EQ(label.text, "Shop");
  // The label is inactive and no frame runs, so the change of language has to reach it directly.
  localization::SetLanguage("German");
  EXPECT_EQ(label.text, "Laden");
  term.SetTerm("Unknown");
  EXPECT_EQ(label.text, "Unknown");
}

TEST_F(TextTest, TypingGoesByWholeCharactersAndReportsItsEnd) {
  Text& label = screen->AddChild("Label").Add<Text>();
  bool done = false;
  label.object().Add<Typewriter>().Type("День", 0.1f, [&] { done = true; });
  StepFor(0.15f);
  // At 0.1 seconds a character, two are out after 0.15, so the first does not wait a whole
  // interval. Each takes two bytes in UTF-8, and counting bytes would show only one.
  EXPECT_EQ(label.text, "Де");
  EXPECT_FALSE(done);
  StepFor(0.3f);
  EXPECT_EQ(label.text, "День");
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine
