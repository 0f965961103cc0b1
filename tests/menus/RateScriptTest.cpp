/*
 * Checks the menu's own rating prompt, which counts starts in rateCounter and comes up when the
 * count reaches six. Opening the menu once is one start, so the tests store a counter first and
 * then read what the start made of it.
 */
#include "engine/platform/Device.h"
#include "menus/MenuTest.h"
#include "menus/rating/RateScript.h"

namespace game {
namespace {

class RateScriptTest : public MenuTest {
 protected:
  /// Starts the menu, and says whether the prompt came up.
  bool StartShowsPrompt() {
    OpenMenu();
    return Shown(hub().ratePopup);
  }
};

TEST_F(RateScriptTest, ThePromptComesAtTheSixthStartAndEverySixthAfter) {
  for (int start = 1; start <= 12; ++start) {
    const bool shown = StartShowsPrompt();
    EXPECT_EQ(shown, start == 6 || start == 12) << "start " << start;
    // The sixth start puts the counter back to 0, so start 7 stores 1 and start 12 reaches six
    // again.
    EXPECT_EQ(prefs::GetInt("rateCounter"), shown ? 0 : start % 6) << "start " << start;
    EXPECT_EQ(prefs::GetInt("firstTime"), start >= 6 ? 1 : 0) << "start " << start;
  }
}

TEST_F(RateScriptTest, RatingKeepsTheCadenceAndNeverEndsIt) {
  std::vector<std::string> opened;
  device::SetUrlOpener([&](std::string_view url) { opened.emplace_back(url); });
  prefs::SetInt("rateCounter", 5);
  ASSERT_TRUE(StartShowsPrompt());
  ASSERT_TRUE(hand.Tap("RatePopup/Rate"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/rate"});
  EXPECT_FALSE(Shown(hub().ratePopup));
  // Rate leaves this at 0, so the prompt returns below; Never sets it to 1.
  EXPECT_EQ(prefs::GetInt("rateComplete"), 0);

  prefs::SetInt("rateCounter", 5);
  ASSERT_TRUE(StartShowsPrompt());
  ASSERT_TRUE(hand.Tap("RatePopup/Never"));
  EXPECT_EQ(prefs::GetInt("rateComplete"), 1);
  // Seven starts, one more than a full round of six.
  for (int start = 0; start < 7; ++start) EXPECT_FALSE(StartShowsPrompt());
}

TEST_F(RateScriptTest, ACounterPastTheThresholdNeverMatchesAgain) {
  prefs::SetInt("rateCounter", 9);
  // The counter goes from 10 to 17 and passes 12, so multiples of six do not count.
  for (int start = 0; start < 8; ++start) EXPECT_FALSE(StartShowsPrompt());
  EXPECT_EQ(prefs::GetInt("rateCounter"), 17);
}

}  // namespace
}  // namespace game
