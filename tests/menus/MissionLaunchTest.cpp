/*
 * Checks the ways from a mission card or a download to the next scene, and the weapon check and
 * briefing text beside them. The menu stands on a scene named "Test", so a launch shows as a
 * change of the current scene's name, and a cancelled one as the name staying. Progress, server
 * answers and the download address are set before the step that reads them. A launch takes many
 * frames, so tests step until a name or text changes.
 */
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "menus/MapTest.h"
#include "services/ContentService.h"

namespace game {
namespace {

using MissionLaunchTest = MapTest;

TEST_F(MissionLaunchTest, AnOpenCardFillsItsBarAndLoadsTheMissionIntro) {
  // Five finished missions are enough to open the fifth card, index 4, which this test launches.
  prefs::SetInt(keys::kMissionsCompleted, 5);
  OpenMenu();
  map().SelectChapter(0);
  const MissionScrollItem& card = Card(0, 4);
  // Copied out now, since the card goes away with the menu and the mission is compared again after
  // the load.
  const AllMissions mission = card.mission->enumValue;
  const int position = MissionDetails::GetInstance().GetMissionNumberFromEnum(mission);
  const Handle<Image> bar = card.progressBar;
  std::vector<float> fills;
  const auto step = [&] {
    Step();
    if (!bar) return;  // The menu is gone.
    const float fill = bar->fill();
    if (bar->object().parent()->activeSelf() && (fills.empty() || fills.back() != fill)) {
      fills.push_back(fill);
    }
  };
  // A separate hand, so that frames spent inside a tap are recorded too; the fixture's hand would
  // step past them unseen.
  Hand watching(step);

  ASSERT_TRUE(watching.Tap(card.object()));
  ASSERT_TRUE(watching.Tap(Card(0, 2).object()));  // A second card starts nothing more.
  EXPECT_EQ(GameState::GetInstance().currentMission, mission);
  EXPECT_EQ(GameState::GetInstance().currentMissionTitle, card.mission->title);
  EXPECT_EQ(prefs::GetInt(keys::kCurrentLevel), position);
  EXPECT_EQ(map().lastSelectedMission, NumberOf(mission));
  EXPECT_FALSE(Card(0, 2).progressBar->object().parent()->activeSelf());

  while (scene::CurrentName() == "Test" && fills.size() < 40) step();
  EXPECT_EQ(scene::CurrentName(), scenes::kMissionIntro);
  // A fill is noted only when it differs from the last one, so 20 values from 0.05 to 1.0 fit
  // steps of 0.05: 20 x 0.05 = 1.0.
  ASSERT_EQ(fills.size(), 20u);
  EXPECT_FLOAT_EQ(fills.front(), 0.05f);
  EXPECT_FLOAT_EQ(fills.back(), 1.0f);
  EXPECT_EQ(GameState::GetInstance().currentMission, mission);
}

// Card 0 leads to the game intro in place of the mission intro. The stored level is 1 because
// mission positions count from one while cards count from zero.
TEST_F(MissionLaunchTest, TheFirstMissionGoesThroughTheStoryIntro) {
  OpenMenu();
  map().SelectChapter(0);
  ASSERT_TRUE(hand.Tap(Card(0, 0).object()));
  ASSERT_TRUE(StepUntil([] { return scene::CurrentName() != "Test"; }, 3.0f));
  EXPECT_EQ(scene::CurrentName(), scenes::kGameIntro);
  EXPECT_EQ(prefs::GetInt(keys::kCurrentLevel), 1);
}

TEST_F(MissionLaunchTest, LaunchingAfterTheMapIsClosedStillLoads) {
  prefs::SetInt(keys::kMissionsCompleted, 1);
  OpenMenu();
  map().SelectChapter(0);
  ASSERT_TRUE(hand.Tap(Card(0, 1).object()));
  // Hidden while the launch is under way: the wait must not depend on the map panel being active.
  hub().mapGui->SetActive(false);
  ASSERT_TRUE(StepUntil([] { return scene::CurrentName() != "Test"; }, 3.0f));
  EXPECT_EQ(scene::CurrentName(), scenes::kMissionIntro);
}

TEST_F(MissionLaunchTest, TheWeaponCheckAsksForASniperOnlyOnTheNarrowWay) {
  OpenMenu();
  GameState& state = GameState::GetInstance();
  // One weapon against two missions, then a sniper rifle against the stricter one. The last call
  // must also take down the notice that the failed call raised.
  state.primaryWeapon = AllGuns::Mp5;
  EXPECT_TRUE(map().CheckMissionValidity(NumberOf(AllMissions::k_JungleDay_Easy)));
  EXPECT_FALSE(map().missionErrorNotification->activeSelf());
  EXPECT_FALSE(map().CheckMissionValidity(NumberOf(AllMissions::k_PathwayToTunnel_Part2)));
  EXPECT_TRUE(map().missionErrorNotification->activeSelf());
  EXPECT_EQ(map().missionErrorText->text, "Primary weapon must be a Sniper Rifle for this mission");
  state.primaryWeapon = AllGuns::Sniper_1;
  EXPECT_TRUE(map().CheckMissionValidity(NumberOf(AllMissions::k_PathwayToTunnel_Part2)));
  EXPECT_FALSE(map().missionErrorNotification->activeSelf());
}

TEST_F(MissionLaunchTest, TheDownloadPanelShowsAnErrorUntilClosed) {
  http::SetResponder(
      [](const http::Request&) { return http::Response{.error = "no route to host"}; });
  OpenMenu();
  map().DownloadScene(NumberOf(AllMissions::k_SeaPortFirst));
  EXPECT_TRUE(map().downloadPanel->activeSelf());
  EXPECT_EQ(map().downloadText->text, "0% Done");
  // The share is cut down, not rounded: 0.999 gives 99.9 and shows 99, so the panel does not claim
  // to be done early.
  map().UpdateDownloadPanel(0.999f);
  EXPECT_EQ(map().downloadText->text, "99% Done");

  ASSERT_TRUE(StepUntil([] { return map().errorText->object().activeSelf(); }, 1.0f));
  EXPECT_EQ(map().errorText->text, "Download Error: no route to host");
  EXPECT_FALSE(map().downloadText->object().activeSelf());
  StepFor(2.0f);
  EXPECT_TRUE(map().downloadPanel->activeSelf());
  ASSERT_TRUE(hand.Tap("DownloadPanel/Cancel"));
  EXPECT_FALSE(map().downloadPanel->activeSelf());
  EXPECT_EQ(GameState::GetInstance().currentMission, AllMissions::k_None);
  EXPECT_EQ(scene::CurrentName(), "Test");
}

TEST_F(MissionLaunchTest, AFinishedDownloadShowsItselfDoneAndLaunches) {
  settings::Set("content.downloadAddress", "https://content.example/LeaderBoard/downloadFile");
  std::vector<std::string> asked;
  http::SetResponder([&](const http::Request& request) {
    asked.push_back(request.body);
    return http::Response{.status = 200,
                          .body = localServices::MakeZip({{"Texts/Briefing.txt", "briefing"}})};
  });
  OpenMenu();
  map().DownloadScene(NumberOf(AllMissions::k_SeaPortFirst));
  ASSERT_TRUE(StepUntil([] { return map().downloadText->text == "100% Done"; }, 1.0f));
  EXPECT_TRUE(map().downloadPanel->activeSelf());
  // The finished text stays up for at least half a second before the scene changes, which is the
  // gap the next test cancels in.
  StepFor(0.5f);
  EXPECT_TRUE(map().downloadPanel->activeSelf());
  ASSERT_TRUE(StepUntil([] { return scene::CurrentName() != "Test"; }, 3.0f));
  EXPECT_EQ(scene::CurrentName(), scenes::kMissionIntro);
  EXPECT_EQ(GameState::GetInstance().currentMission, AllMissions::k_SeaPortFirst);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(asked[0].find("gameplay7scene.rivet3d"), std::string::npos) << asked[0];
  EXPECT_NE(asked[1].find("gameplay7resources.rivet3d"), std::string::npos) << asked[1];
  EXPECT_TRUE(files::Exists(files::InDataFolder("gameplay7scene.rivet3d")));
}

TEST_F(MissionLaunchTest, ClosingThePanelOfAFinishedDownloadLaunchesNothing) {
  settings::Set("content.downloadAddress", "https://content.example/LeaderBoard/downloadFile");
  http::SetResponder([](const http::Request&) {
    return http::Response{.status = 200,
                          .body = localServices::MakeZip({{"Texts/Briefing.txt", "briefing"}})};
  });
  OpenMenu();
  map().DownloadScene(NumberOf(AllMissions::k_SeaPortFirst));
  ASSERT_TRUE(StepUntil([] { return map().downloadText->text == "100% Done"; }, 1.0f));
  // The download has succeeded but the launch is still pending; cancelling must both stop it and
  // clear the chosen mission.
  ASSERT_TRUE(hand.Tap("DownloadPanel/Cancel"));
  StepFor(2.0f);
  EXPECT_EQ(scene::CurrentName(), "Test");
  EXPECT_FALSE(map().downloadPanel->activeSelf());
  EXPECT_EQ(GameState::GetInstance().currentMission, AllMissions::k_None);
}

/// Frames of exactly the typewriter's interval, where a timer that lands on 0 used to stall.
TEST_F(MissionLaunchTest, TheTypewriterTypesEveryLetterAndStopsOnNothing) {
  OpenMenu();
  Object& panel = *hub().mapGui;
  map().missionMainText = kit::AddText(panel, "Main", kit::TopStrip(40));
  map().missionSecText = kit::AddText(panel, "Second", kit::TopStrip(40, 40));
  map().missionMainStatements = {kit::AddText(panel, "Statement", kit::TopStrip(1), "Orders"),
                                 kit::AddText(panel, "Blank", kit::TopStrip(1))};
  // Statement i takes its heading from the first list and its typed text from this one. The é is
  // one letter but two bytes in UTF-8, so the text is 4 letters long and 5 bytes.
  map().missionSecStatements = {"Go é", ""};

  map().SetMissionStatement(0);
  EXPECT_EQ(map().missionMainText->text, "Orders");
  EXPECT_EQ(map().missionSecText->text, "");
  // Twelve frames of 0.05 give 0.6 seconds, where four letters at one per interval need 0.2.
  for (int frame = 0; frame < 12; ++frame) StepFor(0.05f);
  EXPECT_EQ(map().missionSecText->text, "Go é");
  EXPECT_FALSE(map().setStatement);

  map().SetMissionStatement(1);
  // An empty text has no last letter to reach, so typing must end without one.
  StepFor(0.5f);
  EXPECT_EQ(map().missionSecText->text, "");
  EXPECT_FALSE(map().setStatement);
}

}  // namespace
}  // namespace game
