// The tournament through the menu's own screens, against the stand-in service on a real socket.
#include <filesystem>

#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/services/LocalAds.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/MenuTest.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "online/Recorder.h"
#include "online/tournament/TournamentManager.h"
#include "online/tournament/TournamentServices.h"
#include "services/Server.h"

namespace game {
namespace {

constexpr std::string_view kButton = "Tournaments/Tournament";
constexpr std::string_view kBoard = "TournamentBoard";

// Each test starts with tournament.address leading to its own server and may point it at a
// Recorder for the replies that the server would not give. The tests drive the screens by taps,
// and call the manager directly where a fetch or a reopening has to happen at a chosen moment.
class TournamentFlowTest : public MenuTest {
 protected:
  TournamentFlowTest() {
    UseSettings(server.Settings());
    // No ad network has anything to show, so that no interstitial covers the menu.
    localAds::FirstNetwork().canShow = false;
    localAds::SecondNetwork().canShow = false;
  }

  // Returns false after 20 seconds of real time without the condition, which the callers turn into
  // a test failure.
  bool Until(const std::function<bool()>& condition) {
    return Await([this] { Step(); }, condition);
  }

  // Beyond the constructor, tests call this to lead the menu back to the good server after they
  // have overwritten the address.
  static void UseSettings(const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) settings::Set(key, value);
  }

  // The instance is dereferenced unchecked, so a menu has to be open before this is called.
  static TournamentManager& manager() { return *TournamentManager::instance; }
  static std::string OwnRow() { return ShownTexts("TournamentBoard/OwnRow"); }

  /// Grows with every save that writes anything.
  std::uintmax_t SavedBytes() const {
    // The "-wal" file is SQLite's write-ahead log, to which a commit appends its pages. Its size
    // therefore shows whether a flush wrote anything; file_size throws if the file is not there
    // yet.
    return std::filesystem::file_size(dataFolder() + "/prefs.db-wal");
  }

  /// An endless mission's end, as the mission's result screen reports it.
  void PlayEndlessMission(int kills) {
    // The object is made inactive before the components are added, so they are there for the
    // statistics to read without an active mission in the scene.
    Object& mission = scene::Create("Mission").SetActive(false);
    GameController::instance = mission.Add<GameController>();
    GUIManagerInGame::instance = mission.Add<GUIManagerInGame>();
    GameController::instance->isEndless = true;
    GUIManagerInGame::instance->stateGame = GUIManagerInGame::SUCCESS;
    GameStatisticsManager& stats = *GameStatisticsManager::instance;
    // As many shots and hits as kills, so every shot fired counts as a hit.
    stats.killsCurrentLevel = kills;
    stats.shotsFiredCurrentLevel = kills;
    stats.shotsHitEnemyCurrentLevel = kills;
    stats.totalTimePlayedCurrentLevel = 90.0f;
    // The listener writes to this local through a reference. It is registered with the
    // GUIManagerInGame, which goes away with the mission at the end of this helper.
    int answered = 0;
    TournamentServices::pushScoresComplete.Add(*GUIManagerInGame::instance,
                                               [&](const std::string&) { ++answered; });
    stats.TournamentSaveStats();
    // Waits for exactly one answer, so the scores have reached the service before the caller does
    // anything else, such as ending the tournament.
    ASSERT_TRUE(Until([&] { return answered == 1; }));
    mission.Destroy();
  }

  /// After a mission the menu opens on the map; the tournament button is on the main page.
  void OpenMainPage() {
    OpenMenu();
    if (Shown(hub().mapGui)) Back();
  }

  // Returns once the name is confirmed and does not wait for the service. The caller waits for the
  // own row or for the error view, whichever it expects. An ASSERT that fails in here leaves this
  // helper alone, not the test that called it.
  void JoinAs(std::string_view name) {
    ASSERT_TRUE(Until([] { return Hand::CanTap(kButton); }));
    ASSERT_TRUE(hand.Tap(kButton));
    ASSERT_TRUE(hand.Tap("TournamentPopup/Play"));
    ASSERT_TRUE(hand.Type("TournamentPopup/Login/Name", name));
    ASSERT_TRUE(hand.Tap("TournamentPopup/Login/Confirm"));
  }

  localServices::Server server{{}};
};

TEST_F(TournamentFlowTest, APlayerJoinsIsRankedAndClaimsThePrizeOnceForGood) {
  OpenMenu();
  JoinAs("Ace");
  ASSERT_TRUE(Until([] { return strings::Contains(OwnRow(), "Ace"); })) << OwnRow();
  EXPECT_FALSE(prefs::GetString("TournamentID").empty());
  // While the tournament still runs there is nothing to claim, whatever the rank.
  EXPECT_FALSE(Hand::Find("OwnRow/Claim"));

  hand.Hit(Key::Escape);
  // The kills must be pushed before the tournament ends for them to count in the final ranking,
  // where the own row shows them as "100|".
  PlayEndlessMission(100);
  server.EndTournament();
  OpenMainPage();
  // The prize waits on the button, and in the board's kills tab.
  ASSERT_TRUE(Until([] { return Hand::Find("Tournament/PrizeBadge") != nullptr; }));
  ASSERT_TRUE(hand.Tap(kButton));
  ASSERT_TRUE(Until([] { return Hand::CanTap("OwnRow/Claim"); })) << OwnRow();
  EXPECT_TRUE(strings::Contains(OwnRow(), "100|")) << OwnRow();

  const int medals = GameStatisticsManager::instance->totalMedals;
  // Writes out whatever is still pending, so that growth after this point comes from the claim
  // alone.
  prefs::Flush();
  const std::uintmax_t before = SavedBytes();
  ASSERT_TRUE(hand.Tap("OwnRow/Claim"));
  EXPECT_EQ(GameStatisticsManager::instance->totalMedals, medals + 50);
  // The mark is kept per tournament and per board: the stored id followed by "ttlKills" for the
  // kills board.
  EXPECT_EQ(
      prefs::GetInt("rewardClaimedForTournament:" + prefs::GetString("TournamentID") + "ttlKills"),
      1);
  // The mark was saved with the medals, so that a process killed now cannot claim again: a save
  // now has nothing left to write.
  const std::uintmax_t claimed = SavedBytes();
  EXPECT_GT(claimed, before);
  prefs::Flush();
  EXPECT_EQ(SavedBytes(), claimed);
  EXPECT_FALSE(Hand::Find("OwnRow/Claim"));

  hand.Hit(Key::Escape);
  OpenMainPage();
  ASSERT_TRUE(Until([] { return Hand::CanTap(kButton); }));
  ASSERT_TRUE(hand.Tap(kButton));
  ASSERT_TRUE(Until([] { return strings::Contains(OwnRow(), "Ace"); }));
  // The row is already shown; the extra half second gives a claim button or a badge time to turn
  // up wrongly before both are checked.
  StepFor(0.5f);
  EXPECT_FALSE(Hand::Find("OwnRow/Claim"));
  EXPECT_FALSE(Hand::Find("Tournament/PrizeBadge"));
}

TEST_F(TournamentFlowTest, AFailedRegistrationLeavesThePlayerUnjoinedAndOffersPlayAgain) {
  OpenMenu();
  // The button appears once the list has come from the good server, so the address may be changed
  // only after this wait. Otherwise the list itself would fail and there would be nothing to join.
  ASSERT_TRUE(Until([] { return Hand::CanTap(kButton); }));
  // The service goes away between the list and the join.
  Recorder refusing(Recorder::Reply(503, "busy"));
  settings::Set("tournament.address", refusing.address());
  JoinAs("Ace");
  ASSERT_TRUE(Until([] { return Hand::Find("TournamentPopup/Error") != nullptr; }));
  // The id is what marks a player as joined, so it must still be empty after a refused
  // registration.
  EXPECT_EQ(prefs::GetString("TournamentID"), "");

  // With the error dismissed and the good server back, the button has to lead to the popup with
  // Play and not to the board of a tournament that was never joined.
  hand.Hit(Key::Escape);
  UseSettings(server.Settings());
  ASSERT_TRUE(hand.Tap(kButton));
  EXPECT_TRUE(Hand::CanTap("TournamentPopup/Play"));
  EXPECT_FALSE(Hand::Find(kBoard));
}

TEST_F(TournamentFlowTest, AReplyToAReplacedBoardRequestFillsNothing) {
  OpenMenu();
  JoinAs("Ace");
  ASSERT_TRUE(Until([] { return strings::Contains(OwnRow(), "Ace"); }));
  const auto entry = [](std::string_view name, int rank) {
    return fmt::format(R"({{"user_name":"{}","rank":{},"total_kills":5,"total_time_played":9,)"
                       R"("points":7}})",
                       name, rank);
  };
  // The last entry is the own one, so the new reply gives two rows and the old one below gives
  // one. The row count thus tells which reply filled the board, and rows from both would make
  // three.
  Recorder slow(Recorder::Reply(200, fmt::format(R"({{"stats":[{},{},{}]}})", entry("New1", 1),
                                                 entry("New2", 2), entry("NewMe", 3))));
  slow.Answer(0, Recorder::Reply(200, fmt::format(R"({{"stats":[{},{}]}})", entry("Old1", 1),
                                                  entry("OldMe", 2))));
  // Number 0 is the request of the first opening; the second opening gets its reply at once and so
  // overtakes it.
  slow.Delay(0, 0.5);
  settings::Set("tournament.address", slow.address());

  // Closed and opened again while it loads; the first reply comes last.
  manager().CloseTournamentLeaderBoard();
  manager().OpenTournamentPopup();
  // The board may be closed only after its request has arrived, or the numbering of the two
  // requests would not be certain.
  ASSERT_TRUE(Until([&] { return slow.requests().size() == 1; }));
  manager().CloseTournamentLeaderBoard();
  manager().OpenTournamentPopup();
  // A condition that never holds makes this a wait of one real second, longer than the delay of
  // 0.5, so the old reply has come in by the time the rows are counted.
  EXPECT_FALSE(Await([this] { Step(); }, [] { return false; }, 1.0));
  StepFor(0.5f);
  int rows = 0;
  for (const Object* row : manager().list.scrollview->content->object().children()) {
    rows += row->activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(rows, 2);
  EXPECT_TRUE(strings::Contains(OwnRow(), "NewMe")) << OwnRow();
}

TEST_F(TournamentFlowTest, EveryKindOfBadReplyShowsTheErrorViewAndNothingBreaks) {
  OpenMenu();
  JoinAs("Ace");
  ASSERT_TRUE(Until([] { return strings::Contains(OwnRow(), "Ace"); }));
  // Two MiB of spaces inside an empty array are still valid JSON, so the size is what makes this
  // reply an error.
  const std::string large = "{\"stats\":[" + std::string(2 << 20, ' ') + "]}";
  for (const std::string& reply :
       {Recorder::Reply(500, R"({"stats":[]})"), std::string(),
        std::string("HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n{\"stats\":["),
        Recorder::Reply(200, ""), Recorder::Reply(200, R"({"stats":"many"})"),
        Recorder::Reply(200, R"({"stats":[{"user_name":1,"rank":"x"}]})"),
        Recorder::Reply(200, large)}) {
    // A new Recorder on a port of its own for each reply; its destructor ends the server before
    // the next round starts.
    Recorder bad(reply);
    settings::Set("tournament.address", bad.address());
    manager().FetchScores();
    EXPECT_TRUE(Until([] { return Hand::Find("TournamentBoard/Error") != nullptr; }))
        << reply.substr(0, 80);
    EXPECT_FALSE(Hand::Find("TournamentBoard/Loading"));
  }
  settings::Set("tournament.address", fmt::format("http://127.0.0.1:{}", Recorder::RefusingPort()));
  manager().FetchScores();
  EXPECT_TRUE(Until([] { return Hand::Find("TournamentBoard/Error") != nullptr; }));

  // A reply that comes after its screen is gone.
  UseSettings(server.Settings());
  manager().FetchScores();
  Open([] {});
  // There is nothing to compare here: the test passes if the reply can arrive in this second
  // without touching the objects that are gone.
  StepFor(1.0f);
}

TEST_F(TournamentFlowTest, ThePictureComesOnlyOverTheWebUnsignedAndOnlyWhenItIsOne) {
  const std::string png = resources::Read("Story/Stills/Port", ".png").value();
  files::Write(dataFolder() + "/local.png", png);
  // The replies go by request number: a.png is request 0 and gets the 404, b.png gets text that
  // claims to be a PNG, and c.png gets the real picture. This holds only as long as the file
  // address never reaches this server and each picture is asked for once.
  Recorder pictures(Recorder::Reply(404, "gone"));
  pictures.Answer(1, Recorder::Reply(200, "not a picture", "image/png"));
  pictures.Answer(2, Recorder::Reply(200, png, "image/png"));
  Recorder service;
  settings::Set("tournament.address", service.address());
  OpenMenu();
  // Compared with the texture after each round. The real picture is last in the list, because once
  // it is shown every later comparison would differ.
  const Texture before = manager().allImages.at(0)->sprite.texture;
  for (const std::string& thumb :
       {"file://" + dataFolder() + "/local.png", pictures.address() + "/a.png",
        pictures.address() + "/b.png", pictures.address() + "/c.png"}) {
    service.Answer(Recorder::Reply(
        200, fmt::format(R"({{"currentDate":"2025-06-10 12:00:00","tournamentList":[{{"seqid":5,)"
                         R"("name":"Cup","detail":"","rules":"r","citeria":"10,3","reward":"50",)"
                         R"("status":true,"endDate":"2025-06-12 12:00:00","thumbPath":"{}"}}]}})",
                         thumb)));
    // Taken before the check starts, so that the wait below ends with this round's request and not
    // with an earlier one.
    const std::size_t asked = pictures.requests().size();
    manager().CheckTournamentsAndShowButton();
    ASSERT_TRUE(Until([] { return Hand::CanTap(kButton); }));
    if (!thumb.starts_with("file:")) {
      ASSERT_TRUE(Until([&] { return pictures.requests().size() > asked; }));
      // The picture's address comes out of the service's reply and may name any host, so the
      // headers that sign service requests must not go along.
      EXPECT_FALSE(strings::Contains(pictures.requests().back(), "X-WSSE"));
      EXPECT_FALSE(strings::Contains(pictures.requests().back(), "Authorization"));
    }
    // Only a real picture replaces the one shown: that one is awaited as long as it takes, the
    // others are given half a second to do what they should not.
    const bool real = thumb.ends_with("c.png");
    EXPECT_EQ(Await([this] { Step(); },
                    [&] { return manager().allImages.at(0)->sprite.texture != before; },
                    real ? 20.0 : 0.5),
              real)
        << thumb;
  }
}

TEST_F(TournamentFlowTest, OnlyAWinningRankOfAnEndedTournamentRaisesThePrizeBadge) {
  // Stands in for a player who joined tournament 5 earlier, where the first three ranks win, so no
  // registration is needed.
  prefs::SetString("TournamentID", "5");
  prefs::SetString("userID_tournament", "Me-device");
  prefs::SetInt("numberOfPeopleToReward_tournament5", 3);
  // 0 and -1 are no ranks, 4 is the first to miss the prize and 3 the last to win it. The winning
  // case comes last because the checks after the loop look at its badge.
  for (const auto& [rank, badge] : std::initializer_list<std::pair<int, bool>>{
           {0, false}, {-1, false}, {4, false}, {3, true}}) {
    Recorder service(Recorder::Reply(
        200, fmt::format(R"({{"stats":[{{"user_name":"Me","rank":{},"total_kills":1,)"
                         R"("total_time_played":1,"points":1}}]}})",
                         rank)));
    // The first request is for the list. An empty one means that the stored tournament is no
    // longer running, so the requests after it ask for its final ranking.
    service.Answer(0, Recorder::Reply(200, R"({"tournamentList":[]})"));
    settings::Set("tournament.address", service.address());
    OpenMenu();
    // One request for the list and one for the kills board. Before the second there is no rank yet
    // to judge the badge by.
    ASSERT_TRUE(Until([&] { return service.requests().size() >= 2; }));
    // A winning rank is awaited as long as it takes, the others are given time to be wrong.
    EXPECT_EQ(
        Await([this] { Step(); }, [] { return Hand::Find("Tournament/PrizeBadge") != nullptr; },
              badge ? 20.0 : 0.3),
        badge)
        << rank;
    // The time board wins too, and counts as the second prize.
    if (badge) {
      // The badge can appear after the kills rank alone, so its number is waited for until the
      // time board has added the second prize.
      EXPECT_TRUE(Until(
          [] { return Hand::Find("Tournament/PrizeBadge")->GetInChildren<Text>()->text == "2"; }));
    }
    // The time board is asked only after a winning kills rank.
    EXPECT_EQ(service.requests().size(), badge ? 3u : 2u) << rank;
  }
  // The last round's service is gone by now, and the badge has to keep its count without it.
  Object* counter = Hand::Find("Tournament/PrizeBadge");
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->GetInChildren<Text>()->text, "2");
}

}  // namespace
}  // namespace game
