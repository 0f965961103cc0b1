/*
 * Covers what surrounds the main menu: statistics, the online name, the feedback mail, sharing and
 * store links, and the games services dialogue. Most steps are taps on named controls, and the
 * results are read from the hub's texts and panels or from the preferences. The fixture replaces
 * the device's URL opener, so each address the menu opens lands in a list in the order of opening
 * and can be compared as text.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/ui/text/Text.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/MenuTest.h"
#include "online/tournament/TournamentManager.h"

namespace game {
namespace {

class GUIManagerExtrasTest : public MenuTest {
 protected:
  GUIManagerExtrasTest() {
    // The view is copied into a string of its own, because the text behind it need not outlive the
    // call.
    device::SetUrlOpener([this](std::string_view url) { opened.emplace_back(url); });
  }

  std::vector<std::string> opened;
};

TEST_F(GUIManagerExtrasTest, TheStatisticsShowTheModeOfTheTabLastTapped) {
  OpenMenu();
  GameStatisticsManager& stats = *GameStatisticsManager::instance;
  // The two modes get different figures, 140 kills against 9 for instance, so a tab that read the
  // wrong set would show at once.
  stats.totalKills = 140;
  stats.accuracy = 57;
  stats.longestShotDistance = 120;
  // 3725.9 s is one hour and 125.9 s, which holds two whole minutes, hence "1h:2m". Parts of a
  // minute are dropped, so the 59 s of the other mode read "0h:0m".
  stats.totalTimePlayed = 3725.9f;
  stats.totalKillsLegendary = 9;
  stats.accuracyLegendary = 31;
  stats.totalTimePlayedLegendary = 59.0f;
  ASSERT_TRUE(hand.Tap("MainPanel/Statistics"));
  ASSERT_TRUE(hand.Tap("Statistics/Heroic"));
  EXPECT_EQ(hub().totalKillStats->text, "140");
  EXPECT_EQ(hub().overallAccuracyStats->text, "57%");
  EXPECT_EQ(hub().longestShotStats->text, "120m");
  EXPECT_EQ(hub().totalTimeStats->text, "1h:2m");
  EXPECT_TRUE(Shown(hub().HeroicSelected));

  ASSERT_TRUE(hand.Tap("Statistics/Legendary"));
  EXPECT_EQ(hub().totalKillStats->text, "9");
  EXPECT_EQ(hub().overallAccuracyStats->text, "31%");
  EXPECT_EQ(hub().totalTimeStats->text, "0h:0m");
  EXPECT_TRUE(Shown(hub().LegendarySelected));
  EXPECT_FALSE(Shown(hub().HeroicSelected));
  EXPECT_EQ(hub().totalMedalsStats->text, "7") << "medals are shared by both modes";
  // 36000 s are ten hours exactly: the hours run past one digit and the minutes are not padded
  // with a zero.
  EXPECT_EQ(hub().GetTimeString(36000), "10h:0m");
}

TEST_F(GUIManagerExtrasTest, TheLeaderboardAsksForANameFirst) {
  OpenMenu();
  ASSERT_TRUE(hand.Tap("MainPanel/Leaderboard"));
  ASSERT_TRUE(Shown(hub().leaderBoardLOGINPANEL));
  EXPECT_FALSE(Shown(hub().leaderBoardMenu));
  // Confirming stores the name and goes straight on to the board, with no second tap on its
  // button.
  ASSERT_TRUE(hand.Type("NameLogin/Name", "Falcon"));
  ASSERT_TRUE(hand.Tap("NameLogin/Confirm"));
  EXPECT_EQ(prefs::GetString(keys::kLeaderboardUserName), "Falcon");
  EXPECT_FALSE(Shown(hub().leaderBoardLOGINPANEL));
  EXPECT_TRUE(Shown(hub().leaderBoardMenu));
  EXPECT_FALSE(Shown(hub().mainGui));
  ASSERT_TRUE(hand.Tap("Leaderboard/Back"));
  EXPECT_TRUE(Shown(hub().mainGui));
}

TEST_F(GUIManagerExtrasTest, ATournamentIdentityBecomesTheOnlineNameOnlyWhenThereIsNone) {
  OpenMenu();
  prefs::SetString(TournamentManager::userID, "a");
  hub().LeaderBoardFB();
  EXPECT_FALSE(prefs::Has(keys::kLeaderboardUserName)) << "too short to be an identity";

  prefs::SetString(TournamentManager::userID, "abc");
  prefs::SetString(TournamentManager::userName, "def");
  hub().LeaderBoardFB();
  EXPECT_EQ(prefs::GetString(keys::kLeaderboardUserName), "abc*def");
  EXPECT_TRUE(Shown(hub().leaderBoardMenu));

  // The new identity differs from the stored name, but a name is already there, so it stays
  // "abc*def".
  prefs::SetString(TournamentManager::userID, "xyz");
  hub().LeaderBoardFB();
  EXPECT_EQ(prefs::GetString(keys::kLeaderboardUserName), "abc*def");
}

TEST_F(GUIManagerExtrasTest, TheFeedbackMailEscapesEverySpaceAndTheDeviceFacts) {
  OpenMenu();
  ASSERT_TRUE(hand.Tap("MainPanel/Feedback"));
  ASSERT_EQ(opened.size(), 1u);
  // A reference into the list, valid here because nothing more is opened in this test. Another
  // entry could move the strings.
  const std::string& mail = opened.front();
  EXPECT_TRUE(
      std::string_view(mail).starts_with("mailto:support@meadows.example?subject="
                                         "FEEDBACK%2FSUGGESTION&body=%0A%0A%0A%0A________"))
      << mail;
  EXPECT_TRUE(strings::Contains(mail, "Please%20Do%20Not%20Modify%20This"));
  EXPECT_TRUE(strings::Contains(mail, "App%20Version%3A5.5"));
  // Form encoding would turn a space into a plus, which a mail program may show as it is. Spaces
  // have to be written as %20.
  EXPECT_EQ(mail.find('+'), std::string::npos);
  EXPECT_EQ(mail.find(' '), std::string::npos);
  // The search starts at the body, because the ampersand just before it is a real separator
  // between fields.
  EXPECT_EQ(mail.find('&', mail.find("body=")), std::string::npos)
      << "nothing in the body may start a new field";
  // A plus in the text must be escaped too, or it could be taken for a space. The hex digits are
  // expected in lower case.
  EXPECT_EQ(GUIManager::MyEscapeURL("a+b c&d"), "a%2Bb%20c%26d");
}

TEST_F(GUIManagerExtrasTest, SharingAndTheStoresOpenTheAddressesOfTheSettings) {
  settings::Set("share.facebook", "https://friends.example");
  settings::Set("share.twitter", "https://posts.example");
  settings::Set("promotion.developer.android", "https://store.example/maker");
  settings::Set("promotion.2.link", "https://store.example/sky-courier");
  OpenMenu();
  ASSERT_TRUE(hand.Tap("MainPanel/Share"));
  ASSERT_TRUE(hand.Tap("ShareDialog/Friends"));
  ASSERT_TRUE(hand.Tap("ShareDialog/Circles"));  // Its address is not set: nothing opens.
  ASSERT_TRUE(hand.Tap("ShareDialog/Posts"));
  ASSERT_TRUE(hand.Tap("ShareDialog/Close"));
  ASSERT_TRUE(hand.Tap("MainPanel/Rate"));
  // From here the same Rate button must open another address, since the platform is looked up at
  // the tap and not when the menu opens.
  device::SetPlatform(device::Platform::Android);
  ASSERT_TRUE(hand.Tap("MainPanel/Rate"));
  ASSERT_TRUE(hand.Tap("MainPanel/MoreGames"));
  ASSERT_TRUE(hand.Tap("MainPanel/Quit"));
  ASSERT_TRUE(hand.Tap("QuitDialog/Game2"));
  device::SetPlatform(device::Platform::Ios);
  ASSERT_TRUE(hand.Tap("QuitDialog/Game2"));  // The promoted games are not offered there.
  // The shared link is itself escaped, so that its own question mark and equals sign stay inside
  // the outer query.
  const std::string shared = "https%3A%2F%2Fstore.example%2Fandroid%3Fid%3Dmeadows";
  // Listed in the order of the taps. The tap without an address and the last one on the other
  // platform add nothing, so any extra opening would break the comparison.
  const std::vector<std::string> expected = {
      "https://friends.example/sharer/sharer.php?u=" + shared,
      "https://posts.example/share?text=Korvanth&url=" + shared,
      "https://store.example/rate",
      "https://store.example/android?id=meadows",
      "https://store.example/maker",
      "https://store.example/sky-courier",
  };
  EXPECT_EQ(opened, expected);
}

TEST_F(GUIManagerExtrasTest, TheGamesServicesDialogueOpensOnceSignedIn) {
  OpenMenu();
  ASSERT_TRUE(hand.Tap("MainPanel/GamesServices"));
  // Signing in takes time, so the first opening is waited for, up to 5 s. The second tap below has
  // to open the dialogue at once.
  ASSERT_TRUE(StepUntil([] { return Shown(hub().GPGSMenuObj); }, 5.0f));
  Back();
  EXPECT_FALSE(Shown(hub().GPGSMenuObj));
  ASSERT_TRUE(hand.Tap("MainPanel/GamesServices"));
  EXPECT_TRUE(Shown(hub().GPGSMenuObj)) << "already signed in";
}

}  // namespace
}  // namespace game
