// The leaderboard screen of the menu, against the stand-in server on a real socket.
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/services/LocalAds.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/MenuTest.h"
#include "online/Recorder.h"
#include "online/leaderboard/GetLeaderboardWebService.h"
#include "online/leaderboard/PushStatsWebService.h"
#include "services/Server.h"

namespace game {
namespace {

// Every test has its own server, and its settings are in place before a menu opens. A test that
// needs a bad or late reply overwrites leaderboard.port with the port of a Recorder.
class LeaderboardFlowTest : public MenuTest {
 protected:
  // The server member is constructed before this body runs, so its settings can be read here.
  // "Ace" is the name that the tests later look for in the own row.
  LeaderboardFlowTest() {
    for (const auto& [key, value] : server.Settings()) settings::Set(key, value);
    localAds::FirstNetwork().canShow = false;
    localAds::SecondNetwork().canShow = false;
    prefs::SetString("userNameGooglePlay", "Ace");
    prefs::SetInt("InputNameUser", 1);
  }

  // Gives up after Await's default of 20 seconds and returns false, so a caller that depends on
  // the result wraps it in ASSERT_TRUE.
  bool Until(const std::function<bool()>& condition) {
    return Await([this] { Step(); }, condition);
  }

  static std::string OwnRow() { return ShownTexts("Leaderboard/OwnRow"); }

  // Counts the active children alone; an inactive row under the content does not add to the
  // number.
  static int Rows() {
    int rows = 0;
    for (const Object* row :
         GetLeaderboardWebService::instance->list.scrollview->content->object().children()) {
      rows += row->activeSelf() ? 1 : 0;
    }
    return rows;
  }

  localServices::Server server{{}};
};

TEST_F(LeaderboardFlowTest, EachModeAndStatisticShowsItsRankingWithTheOwnRow) {
  OpenMenu();
  // As after a mission, in each mode.
  for (const char* mode : {"Heroic", "Legendary"}) {
    GameState::GetInstance().currentGameMode = mode;
    GameStatisticsManager::instance->totalKills = 30;
    GameStatisticsManager::instance->totalKillsLegendary = 30;
    // The object vanishing from the scene is the sign that the push is over. The wait keeps the
    // mode from changing for the next round while this push is still under way.
    scene::Create("PushScores").Add<PushStatsWebService>();
    ASSERT_TRUE(Until([] { return !scene::Find("PushScores"); }));
  }
  GameState::GetInstance().currentGameMode = "Heroic";
  hub().LeaderBoardButton();
  ASSERT_TRUE(Until([] { return strings::Contains(OwnRow(), "Ace"); })) << OwnRow();
  EXPECT_GT(Rows(), 1);
  EXPECT_TRUE(Logged(R"("gameMode":"Heroic")"));
  // Who the player is stays out of the console.
  EXPECT_TRUE(Logged("Success Get Scores = "));
  EXPECT_FALSE(Logged(device::UniqueId()));

  ASSERT_TRUE(hand.Tap("Leaderboard/Legendary"));
  ASSERT_TRUE(Until([] { return Hand::Find("Leaderboard/OwnRow") != nullptr; }));
  EXPECT_TRUE(Logged(R"("gameMode":"Legendary")"));
  for (const char* tab : {"Time Played", "Accuracy", "Longest Shot", "Headshots", "Total Kills"}) {
    ASSERT_TRUE(hand.Tap(fmt::format("Leaderboard/{}", tab))) << tab;
    ASSERT_TRUE(Until([] { return Hand::Find("Leaderboard/OwnRow") != nullptr; })) << tab;
    EXPECT_GT(Rows(), 1) << tab;
  }
  EXPECT_TRUE(Logged(R"("flag":"accuracy")"));
  EXPECT_TRUE(Logged(R"("flag":"longestShotDistance")"));
}

TEST_F(LeaderboardFlowTest, AFailedOrUnreadableFetchShowsAConnectionErrorAndAnEmptyBoardSaysSo) {
  OpenMenu();
  // Doubled braces are fmt's escape for one brace, so board("[]") has the body {"returnData":[]}.
  const auto board = [](std::string_view data) {
    return Recorder::Reply(200, fmt::format(R"({{"returnData":{}}})", data));
  };
  // 2 << 20 is 2,097,152 spaces. Whitespace before a JSON value is legal, so the reply built from
  // it holds the same data as board("{}"), which counts as an empty board; its size alone makes it
  // a failure.
  const std::string large(2 << 20, ' ');
  const std::string empty = "No rankings to show|";
  const std::string failed = "Connection Error|cloud_off|";
  // Each raw reply is paired with the text expected in the error view. std::string() closes the
  // connection without a byte, and the reply that announces 900 bytes sends 15 of them. A user
  // without userRankings is a failure, while no members at all is an empty board.
  for (const auto& [reply, shown] : std::vector<std::pair<std::string, std::string>>{
           {Recorder::Reply(500, R"({"returnData":{}})"), failed},
           {std::string(), failed},
           {Recorder::Reply(200, ""), failed},
           {Recorder::Reply(200, "not json"), failed},
           {Recorder::Reply(200, "\x89PNG\r\n\x1a\n"), failed},
           {Recorder::Reply(200, "[]"), failed},
           {board(R"({"user":{"points":5,"userName":"x","rank":1}})"), failed},
           {board(R"({"userRankings":[{"points":1,"rank":"one"}]})"), failed},
           {board(large + "{}"), failed},
           {"HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n{\"returnData\":{", failed},
           {board("{}"), empty},
           {board(R"({"userRankings":[]})"), empty}}) {
    Recorder bad(reply);
    settings::Set("leaderboard.port", std::to_string(bad.port()));
    hub().LeaderBoardButton();
    // The request must have arrived before the loading sign is checked, or the sign's absence
    // could merely mean that the fetch had not begun.
    ASSERT_TRUE(Until([&] { return !bad.requests().empty(); }));
    EXPECT_TRUE(Until([] { return !Hand::Find("Leaderboard/Loading"); })) << reply.substr(0, 60);
    StepFor(0.2f);
    // An empty board must leave the error view hidden, which ShownTexts reports as "(hidden)". The
    // message takes 60 characters of the reply, so the large one does not flood the output.
    EXPECT_EQ(ShownTexts("Leaderboard/Board/Error"), shown == failed ? failed : "(hidden)")
        << reply.substr(0, 60);
    // No rows cover the words beneath the board.
    EXPECT_TRUE(strings::Contains(ShownTexts("Leaderboard/Board"), empty));
    EXPECT_FALSE(GetLeaderboardWebService::instance->list.scrollview->object().activeSelf());
    EXPECT_EQ(Rows(), 0);
    // The tabs work again, and the next fetch hides the error until its own reply.
    EXPECT_TRUE(Hand::CanTap("Leaderboard/Accuracy"));
  }
  // Here no connection comes about at all, unlike the cases above, where a server accepts and then
  // answers badly.
  settings::Set("leaderboard.port", std::to_string(Recorder::RefusingPort()));
  hub().LeaderBoardButton();
  EXPECT_TRUE(Until([] { return Hand::Find("Leaderboard/Board/Error") != nullptr; }));
  settings::Set("leaderboard.port", server.Settings().at("leaderboard.port"));
  ASSERT_TRUE(hand.Tap("Leaderboard/Total Kills"));
  // Checked before any wait for the reply: starting the fetch has to hide the old error, not its
  // success.
  EXPECT_FALSE(Hand::Find("Leaderboard/Board/Error"));
  ASSERT_TRUE(Until([] { return Hand::Find("Leaderboard/OwnRow") != nullptr; }));
  EXPECT_FALSE(Hand::Find("Leaderboard/Board/Error"));
}

TEST_F(LeaderboardFlowTest, ASlowReplyForTheOtherModeFillsNothing) {
  OpenMenu();
  const auto reply = [](std::string_view name) {
    return Recorder::Reply(
        200, fmt::format(R"({{"returnData":{{"user":{{"points":5,"userName":"{}","rank":1}},)"
                         R"("userRankings":[{{"points":5,"userName":"{}","rank":1}}]}}}})",
                         name, name));
  };
  // Request 0 gets "Heroic999" half a second late and any later one gets "Legendary9" at once, so
  // the older reply is the last to arrive.
  Recorder slow(reply("Legendary9"));
  slow.Answer(0, reply("Heroic999"));
  slow.Delay(0, 0.5);
  settings::Set("leaderboard.port", std::to_string(slow.port()));
  hub().LeaderBoardButton();
  // Waiting for the first request before the mode changes makes sure that it is the Heroic one
  // that counts as number 0.
  ASSERT_TRUE(Until([&] { return slow.requests().size() == 1; }));
  GetLeaderboardWebService::instance->LegendaryClicked();
  // The condition never holds, so this runs frames for a full second of real time and returns
  // false. That outlasts the delay of 0.5 seconds, so the late reply has had its chance to
  // overwrite the row.
  EXPECT_FALSE(Await([this] { Step(); }, [] { return false; }, 1.0));
  StepFor(0.5f);
  EXPECT_TRUE(strings::Contains(OwnRow(), "Legendary9")) << OwnRow();
}

TEST_F(LeaderboardFlowTest, LongestShotsAgainstATopShotOfNothingShowNothing) {
  OpenMenu();
  // The first entry's distance is not a number and the other's is 0, so there is no top shot to
  // measure the own 70 against.
  Recorder board(Recorder::Reply(
      200, R"({"returnData":{"user":{"longestShotDistance":70,"userName":"x*Ace","rank":2},)"
           R"("userRankings":[{"longestShotDistance":"far","userName":"a*Bo","rank":1},)"
           R"({"longestShotDistance":0,"userName":"b*Cy","rank":3}]}})"));
  settings::Set("leaderboard.port", std::to_string(board.port()));
  hub().LeaderBoardButton();
  ASSERT_TRUE(Until([] { return !Hand::Find("Leaderboard/Loading"); }));
  ASSERT_TRUE(hand.Tap("Leaderboard/Longest Shot"));
  ASSERT_TRUE(Until([] { return Hand::Find("Leaderboard/OwnRow") != nullptr; }));
  // Rank, name and value: "x*Ace" loses everything up to the asterisk, and the value is 0 in spite
  // of the own 70.
  EXPECT_EQ(OwnRow(), "2|Ace|0|");
}

}  // namespace
}  // namespace game
