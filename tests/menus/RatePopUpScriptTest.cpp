/*
 * Drives the rating prompt of a mission through taps and checks the panels it shows, the values it
 * stores and the links it opens. The fixture starts a mission because the prompt is reached
 * through the HUD, and its URL opener collects the links in a list. A call of CheckAndShowPopup
 * adds one success to the stored missionsSucceeded, and that count, together with Rated, decides
 * whether the panel comes up.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/ui/graphics/Image.h"
#include "menus/rating/RatePopUpScript.h"
#include "missions/MissionTest.h"

namespace game {
namespace {

class RatePopUpScriptTest : public MissionTest {
 protected:
  RatePopUpScriptTest() {
    device::SetUrlOpener([this](std::string_view url) { opened.emplace_back(url); });
    state().otherURL = "https://store.example/rate";
    state().supportEmail = "support@meadows.example";
    Play(k_JungleDay_Easy, WavesOf({1}));
  }

  static RatePopUpScript& prompt() { return *hud().rpScript; }
  static bool Shown(const Handle<Object>& panel) { return panel->activeSelf(); }
  static bool Dimmed() { return prompt().object().Require<Image>().enabled(); }

  std::vector<std::string> opened;
};

TEST_F(RatePopUpScriptTest, EveryThirdSuccessAsksUntilThePlayerHasAnswered) {
  for (int success = 1; success <= 9; ++success) {
    const bool due = success % 3 == 0;
    // Looks one success ahead: with 2 stored it is already true, and CheckAndShowPopup then stores
    // 3 and shows the panel.
    EXPECT_EQ(RatePopUpScript::RatePopupCriteria(), due) << "success " << success;
    EXPECT_EQ(RatePopUpScript::RatePopupCriteria(), due) << "asking twice counts nothing";
    EXPECT_EQ(prompt().CheckAndShowPopup(), due) << "success " << success;
    EXPECT_EQ(prefs::GetInt("missionsSucceeded"), success);
    EXPECT_EQ(Shown(prompt().ratePopup), due);
    if (due) {
      // Closed again, since the next round expects the panel hidden.
      ASSERT_TRUE(hand.Tap("RatePopup/No"));
    }
  }
  EXPECT_EQ(prefs::GetInt("Rated"), 0) << "not now asks again later";

  // The count stands at 9 here, so 10 and 11 stay quiet and 12 asks.
  EXPECT_FALSE(prompt().CheckAndShowPopup());
  EXPECT_FALSE(prompt().CheckAndShowPopup());
  EXPECT_TRUE(prompt().CheckAndShowPopup());
  ASSERT_TRUE(hand.Tap("RatePopup/Yes"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/rate"});
  EXPECT_EQ(prefs::GetInt("Rated"), 1);
  // These are successes 13 to 15. The fifteenth would be due, but Rated is 1 by now; the count
  // still goes on.
  for (int success = 0; success < 3; ++success) EXPECT_FALSE(prompt().CheckAndShowPopup());
  EXPECT_EQ(prefs::GetInt("missionsSucceeded"), 15);
}

TEST_F(RatePopUpScriptTest, AnUnhappyPlayerIsLedToTheFeedbackMail) {
  prefs::SetInt("missionsSucceeded", 2);
  ASSERT_TRUE(prompt().CheckAndShowPopup());
  ASSERT_TRUE(hand.Tap("RatePopup/Unhappy"));
  EXPECT_TRUE(Shown(prompt().enjoyGamePopup));
  EXPECT_FALSE(Shown(prompt().ratePopup));
  // The backdrop stays on while one panel gives way to the next, and goes off when the last one
  // closes.
  EXPECT_TRUE(Dimmed());
  ASSERT_TRUE(hand.Tap("EnjoyPopup/No"));
  EXPECT_TRUE(Shown(prompt().feedbackPopup));
  ASSERT_TRUE(hand.Tap("FeedbackPopup/Yes"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(std::string_view(opened[0]).starts_with(
      "mailto:support@meadows.example?subject=FEEDBACK%2FSUGGESTION&body="));
  EXPECT_TRUE(strings::Contains(opened[0], "%0A%0AModel%3A%20"));
  EXPECT_FALSE(strings::Contains(opened[0], "Version")) << "this mail has no version lines";
  // In a mailto link a plus sign stays a plus, so spaces have to be written as %20.
  EXPECT_EQ(opened[0].find('+'), std::string::npos);
  EXPECT_FALSE(Shown(prompt().feedbackPopup));
  EXPECT_FALSE(Dimmed());
  EXPECT_EQ(prefs::GetInt("Rated"), 1);
}

}  // namespace
}  // namespace game
