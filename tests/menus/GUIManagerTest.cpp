/*
 * Exercises the main menu's hub: which screen shows, what the back key closes first, how the game
 * mode is kept, and how missions are unlocked by play, video or testers' keys. Progress lives in
 * the preferences and the mode in the shared game state, so both outlast a reopening of the menu
 * inside one test. Calling OpenMenu again is therefore how a test checks what is kept, what is
 * used up and what is worked out afresh. Changes that the hub applies in its update show only
 * after a step.
 */
#include "ads/AdsManager_QMX.h"
#include "engine/core/Application.h"
#include "engine/ui/text/Localization.h"
#include "engine/ui/text/Text.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/MenuTest.h"
#include "menus/achievements/AchievementsManager.h"
#include "menus/map/LevelManager.h"
#include "menus/rating/RateScript.h"

namespace game {
namespace {

class GUIManagerTest : public MenuTest {
 protected:
  /// The map's controller as the scene has it, or a bare one where the map is not built yet.
  LevelManager& Map() {
    // Creates and registers a controller only when there is none, so repeated calls within a test
    // return the same one and a chapter selected earlier stays selected.
    if (!LevelManager::instance) LevelManager::instance = scene::Create("Map").Add<LevelManager>();
    return *LevelManager::instance;
  }
  static int Completed() { return prefs::GetInt(keys::kMissionsCompleted); }
  static void EarnAllStars() {
    // The stars are stored for Heroic alone. A chapter locked by stars thus stays locked in
    // Legendary, which the unlock test relies on.
    for (int mission = 1; mission <= kCampaignMissions; ++mission)
      prefs::SetInt(keys::Rewards("Heroic", mission), 3);
  }
};

TEST_F(GUIManagerTest, OnlyMenuStartsAfterTheFirstAskForAnAppOpenAd) {
  OpenMenu();
  EXPECT_FALSE(Logged("ShowAppOpenAdOnSplash"));
  EXPECT_TRUE(Shown(hub().mainGui));
  EXPECT_TRUE(Shown(hub().soldierImage));
  OpenMenu();
  EXPECT_TRUE(Logged("ShowAppOpenAdOnSplash"));
}

TEST_F(GUIManagerTest, BackFromAMissionTheMenuOpensOnTheMap) {
  // A request for one opening: the hub clears it while the menu starts, so the next OpenMenu lands
  // on the main panel again.
  state().openMissionScreen = true;
  OpenMenu();
  EXPECT_FALSE(state().openMissionScreen) << "only once";
  EXPECT_TRUE(Logged("turning off OPenMission:false"));
  EXPECT_FALSE(Shown(hub().mainGui));
  EXPECT_FALSE(Shown(hub().soldierImage));
  // Looks again after a second, in case a delayed step brings the main panel back over the map.
  StepFor(1.1f);
  EXPECT_FALSE(Shown(hub().mainGui));
  EXPECT_TRUE(!hub().mapGui || Shown(hub().mapGui)) << "the map, once it is built";
  OpenMenu();
  EXPECT_TRUE(Shown(hub().mainGui));
}

TEST_F(GUIManagerTest, TheFirstStartWaitsForALanguageAndTheBackKeyCannotSkipIt) {
  // 0 means that no language was chosen yet. Choosing one stores 1, which keeps the chooser shut
  // at later starts.
  prefs::SetInt("firstTimeLanguage", 0);
  OpenMenu();
  ASSERT_TRUE(Shown(hub().languageSelectionParent));
  EXPECT_TRUE(Shown(hub().languageSelectionBlocker));
  Back();
  // With nothing else open the back key would offer to quit, so the missing dialogue shows that
  // the chooser swallowed the key.
  EXPECT_FALSE(Shown(hub().quitMenuObj));

  ASSERT_TRUE(hand.Tap("LanguageChooser/French"));
  EXPECT_EQ(localization::Language(), "French");
  EXPECT_FALSE(Shown(hub().languageSelectionParent));
  EXPECT_FALSE(Shown(hub().languageSelectionBlocker));
  EXPECT_EQ(prefs::GetInt("firstTimeLanguage"), 1);

  OpenMenu();
  EXPECT_FALSE(Shown(hub().languageSelectionParent));
  EXPECT_EQ(localization::Language(), "French") << "the device's language must not come back";
}

TEST_F(GUIManagerTest, TheHeaderShowsStarsCashMedalsAndTheWaitingMedals) {
  OpenMenu();
  Step();
  EXPECT_EQ(hub().starsTextReal->text, "0/108");
  // Despite its name this text holds the cash, while the stars earned stand in starsTextReal. The
  // 350 granted and the 50 added below make 400.
  EXPECT_EQ(hub().starsText->text, "350") << "the first run's grant";
  EXPECT_EQ(hub().MainMenuMedals->text, "7");
  EXPECT_EQ(hub().questsText->text, "00");

  prefs::SetInt(keys::Rewards("Heroic", 1), 3);
  prefs::SetInt(keys::Rewards("Heroic", 2), 2);
  GameStatisticsManager::instance->IncrementCash(50);
  Step();
  // Three stars on one mission and two on another make 5 of the 108 that can be earned.
  EXPECT_EQ(hub().starsTextReal->text, "5/108");
  EXPECT_EQ(hub().starsText->text, "400");

  // The badge is padded to two digits: 7 reads "07" and 0 reads "00", while 12 stays as it is.
  for (const auto& [medals, badge] : {std::pair{7, "07"}, {12, "12"}, {0, "00"}}) {
    AchievementsManager::GetInstance().unclaimedMedals = medals;
    hub().UpdateQuestsCount();
    EXPECT_EQ(hub().questsText->text, badge);
  }
}

TEST_F(GUIManagerTest, EachScreenOpensByItsButtonAndClosesByBackButtonAndBackKey) {
  OpenMenu();
  EXPECT_TRUE(Shown(hub().flames));
  ASSERT_TRUE(hand.Tap("MainPanel/Statistics"));
  EXPECT_TRUE(Shown(hub().statsGui));
  EXPECT_FALSE(Shown(hub().mainGui));
  EXPECT_FALSE(Shown(hub().flames)) << "the embers burn only around the main panel";
  ASSERT_TRUE(hand.Tap("Statistics/Back"));
  EXPECT_TRUE(Shown(hub().mainGui));
  EXPECT_FALSE(Shown(hub().statsGui));
  EXPECT_TRUE(Shown(hub().flames));

  ASSERT_TRUE(hand.Tap("MainPanel/Settings"));
  EXPECT_TRUE(Shown(hub().Settingobject));
  ASSERT_TRUE(hand.Tap("Settings/Language"));
  EXPECT_TRUE(Shown(hub().LanguagesPanel));
  // The first press leaves only the language page and the second closes the settings, so each
  // press undoes one level.
  Back();
  EXPECT_TRUE(Shown(hub().Settingspanel)) << "back leaves the language page first";
  EXPECT_TRUE(Shown(hub().Settingobject));
  Back();
  EXPECT_FALSE(Shown(hub().Settingobject));
  EXPECT_TRUE(Shown(hub().mainGui));

  ASSERT_TRUE(hand.Tap("MainPanel/Statistics"));
  Back();
  EXPECT_FALSE(Shown(hub().statsGui));
  EXPECT_TRUE(Shown(hub().mainGui));

  Back();
  // Quitting is the last thing the back key does, reached only when no screen, page or popup took
  // the press. A second press takes the offer back.
  EXPECT_TRUE(Shown(hub().quitMenuObj)) << "back with nothing open offers to quit";
  Back();
  EXPECT_FALSE(Shown(hub().quitMenuObj));
  ASSERT_TRUE(hand.Tap("MainPanel/Quit"));
  ASSERT_TRUE(hand.Tap("QuitDialog/Stay"));
  EXPECT_FALSE(Shown(hub().quitMenuObj));
  ASSERT_TRUE(hand.Tap("MainPanel/Quit"));
  ASSERT_TRUE(hand.Tap("QuitDialog/Quit"));
  EXPECT_TRUE(app::QuitRequested());
}

TEST_F(GUIManagerTest, AScreenOpenedOverSettingsWaitsASecondForItToClose) {
  OpenMenu();
  ASSERT_TRUE(hand.Tap("MainPanel/Settings"));
  // Called on the hub itself, while the settings are still open. That is the case in which the new
  // screen has to wait.
  hub().ShowStatsGui();
  Step();
  EXPECT_FALSE(Shown(hub().Settingobject)) << "settings close at once";
  EXPECT_FALSE(Shown(hub().statsGui));
  // The two waits bracket the delay: still closed after 0.9 s and open by 1.1 s.
  StepFor(0.9f);
  EXPECT_FALSE(Shown(hub().statsGui));
  StepFor(0.2f);
  EXPECT_TRUE(Shown(hub().statsGui));
  EXPECT_FALSE(Shown(hub().mainGui));
}

TEST_F(GUIManagerTest, PopupsAndDialoguesCloseBeforeTheScreensUnderThem) {
  OpenMenu();
  ASSERT_TRUE(hand.Tap("MainPanel/Leaderboard"));
  ASSERT_TRUE(Shown(hub().leaderBoardLOGINPANEL)) << "no online name yet";
  // The name panel takes this press. Had it passed through, the quit dialogue would be open as
  // well.
  Back();
  EXPECT_FALSE(Shown(hub().leaderBoardLOGINPANEL));
  EXPECT_FALSE(Shown(hub().quitMenuObj));

  ASSERT_TRUE(hand.Tap("MainPanel/Share"));
  Back();
  EXPECT_FALSE(Shown(hub().socialMenuObj));
  ASSERT_TRUE(hand.Tap("MainPanel/Share"));
  ASSERT_TRUE(hand.Tap("ShareDialog/Close"));
  EXPECT_FALSE(Shown(hub().socialMenuObj));

  // Opened by hand, so the test need not meet the conditions under which the popup is offered.
  hub().ratePopup->SetActive(true);
  Back();
  EXPECT_FALSE(Shown(hub().ratePopup));
  EXPECT_EQ(prefs::GetInt("rateComplete"), 1) << "back on the rate popup is a Later";
  EXPECT_FALSE(Shown(hub().quitMenuObj));

  // Two screens at once: only the leaderboard's own rule applies.
  hub().leaderBoardMenu->SetActive(true);
  hub().statsGui->SetActive(true);
  Back();
  EXPECT_FALSE(Shown(hub().leaderBoardMenu));
  EXPECT_TRUE(Shown(hub().statsGui));
}

TEST_F(GUIManagerTest, LegendaryOpensOnlyWithTheWholeCampaignDone) {
  prefs::SetInt(keys::kMissionsCompleted, 35);
  OpenMenu();
  ASSERT_TRUE(hand.Tap("MainPanel/LegendaryMode"));
  EXPECT_TRUE(Shown(hub().ModeErrorNotificationObject));
  EXPECT_EQ(state().currentGameMode, "Heroic");
  EXPECT_TRUE(Shown(hub().HeroicSelectedSettings));
  EXPECT_FALSE(Shown(hub().LegendarySelectedSettings));
  ASSERT_TRUE(hand.Tap("ModeNotice/OK"));
  EXPECT_FALSE(Shown(hub().ModeErrorNotificationObject));

  // The menu is not reopened here: the tap itself reads the stored count, so finishing the
  // campaign takes effect at once.
  prefs::SetInt(keys::kMissionsCompleted, kCampaignMissions);
  ASSERT_TRUE(hand.Tap("MainPanel/LegendaryMode"));
  EXPECT_EQ(state().currentGameMode, "Legendary");
  EXPECT_TRUE(Shown(hub().LegendarySelectedSettings));
  EXPECT_EQ(hub().gameModeText->text, "Legendary");
  OpenMenu();
  EXPECT_EQ(state().currentGameMode, "Legendary") << "the mode is kept for the whole run";
  EXPECT_TRUE(Shown(hub().LegendarySelectedSettings));

  ASSERT_TRUE(hand.Tap("MainPanel/HeroicMode"));
  EXPECT_EQ(state().currentGameMode, "Heroic");
  // The choice is written to the preferences as well as to the running state.
  EXPECT_EQ(prefs::GetString("IronMeadows_GameMode"), "Heroic");
}

// Play stores at most 23 completed missions; the rest are opened one by one.
TEST_F(GUIManagerTest, EveryMissionDoneByPlayOrByVideoCountsAsTheWholeCampaign) {
  prefs::SetInt(keys::kMissionsCompleted, 23);
  // Stops one position short of the last campaign mission, so one gap remains and the count must
  // stay at 23.
  for (int position = 24; position < kCampaignMissions; ++position)
    prefs::SetInt(keys::MissionUnlocked(position), 1);
  OpenMenu();
  EXPECT_EQ(Completed(), 23) << "the last campaign mission is still open";

  prefs::SetInt(keys::MissionUnlocked(kCampaignMissions), 1);
  // The menu looks for gaps when it opens. With the last one filled it raises the stored count
  // from 23 to the whole campaign, which is what the Legendary button asks for.
  OpenMenu();
  EXPECT_EQ(Completed(), kCampaignMissions);
  ASSERT_TRUE(hand.Tap("MainPanel/LegendaryMode"));
  EXPECT_EQ(state().currentGameMode, "Legendary");
}

TEST_F(GUIManagerTest, TheUnlockRewardOpensTheNextMissionOfTheChapterInView) {
  // With every star earned, the star lock of the second chapter cannot get in the way of the
  // Heroic steps below.
  EarnAllStars();
  OpenMenu();
  LevelManager& map = Map();

  map.selectedChapter = 0;
  // In the first chapter an unlock raises the count of completed missions, here from 0 to 1. In
  // the second it sets a flag for a single mission and leaves the count alone.
  hub().ForceUnlockNextMission();
  EXPECT_EQ(Completed(), 1);

  // The second chapter counts on from the first's 24 missions.
  map.selectedChapter = 1;
  // Position 25 is open already, so the next unlock must take 26 and leave 27 shut.
  prefs::SetInt(keys::MissionUnlocked(25), 1);
  hub().ForceUnlockNextMission();
  EXPECT_EQ(prefs::GetInt(keys::MissionUnlocked(26)), 1);
  EXPECT_EQ(prefs::GetInt(keys::MissionUnlocked(27)), 0);
  EXPECT_EQ(Completed(), 1);

  // Opens the rest of the chapter. A further unlock has nothing left to open and must not run over
  // into the first position of the endless chapter.
  for (int position = 25; position <= kCampaignMissions; ++position)
    prefs::SetInt(keys::MissionUnlocked(position), 1);
  hub().ForceUnlockNextMission();
  EXPECT_EQ(prefs::GetInt(keys::MissionUnlocked(kCampaignMissions + 1)), 0)
      << "a full chapter changes nothing";

  state().currentGameMode = "Legendary";
  hub().ForceUnlockNextMission();
  EXPECT_EQ(prefs::GetInt(keys::kMissionsCompletedLegendary), 0)
      << "the second chapter is locked by stars in Legendary";
  // The first chapter needs no stars, so the same call works there. Legendary keeps a completed
  // count of its own.
  map.selectedChapter = 0;
  hub().ForceUnlockNextMission();
  EXPECT_EQ(prefs::GetInt(keys::kMissionsCompletedLegendary), 1);
}

TEST_F(GUIManagerTest, AWatchedVideoUnlocksAMission) {
  OpenMenu();
  Map().selectedChapter = 0;
  // The ad needs time to load, and asking for the video before it is ready would leave nothing to
  // play.
  ASSERT_TRUE(StepUntil([] { return AdsManager_QMX::_instance->IsRewardedAdAvailable(); }));
  hub().WatchVideoForMission();
  // The reward arrives only after the video, so the count is polled for up to 40 s. Chapter 0 was
  // selected above, which is why the unlock shows in the count.
  ASSERT_TRUE(StepUntil([] { return Completed() == 1; }, 40.0f));
}

// Only inside the first two chapters' lists, while the campaign is unfinished and an ad is ready.
TEST_F(GUIManagerTest, TheUnlockVideoIsOfferedOnlyWhereItCanOpenSomething) {
  EarnAllStars();
  OpenMenu();
  LevelManager& map = Map();
  // The offer depends on both objects, so each is created bare where the hub has none yet. Where
  // the menu has them, its own are used.
  if (!hub().mapGui) hub().mapGui = scene::Create("MapStandIn");
  if (!hub().watchVideoMission) hub().watchVideoMission = scene::Create("OfferStandIn");
  ASSERT_TRUE(StepUntil([] { return AdsManager_QMX::_instance->IsRewardedAdAvailable(); }));
  hub().mapGui->SetActive(true);
  map.chapterSelected = true;
  // Steps before looking, because the hub updates the offer as time runs. Without the step the
  // answer would belong to the previous settings.
  const auto offered = [this] {
    Step();
    return Shown(hub().watchVideoMission);
  };
  for (const int chapter : {0, 1}) {
    map.selectedChapter = chapter;
    EXPECT_TRUE(offered()) << "chapter " << chapter;
  }
  map.selectedChapter = 2;
  EXPECT_FALSE(offered()) << "the endless chapter";
  // From here each check spoils one condition and the next lines put it right again, so a failure
  // points to a single cause.
  map.selectedChapter = 0;
  map.chapterSelected = false;
  EXPECT_FALSE(offered()) << "on the chapter list";
  map.chapterSelected = true;
  prefs::SetInt(keys::kMissionsCompleted, kCampaignMissions);
  EXPECT_FALSE(offered()) << "the campaign is done";
  prefs::SetInt(keys::kMissionsCompleted, 0);
  hub().mapGui->SetActive(false);
  EXPECT_FALSE(offered()) << "the map is closed";
}

TEST_F(GUIManagerTest, TheTestersKeysWorkOnlyInDebugMode) {
  OpenMenu();
  prefs::SetInt(keys::kMissionsCompleted, 20);
  Chord(Key::LeftControl, Key::N);
  Chord(Key::LeftShift, Key::R);
  EXPECT_EQ(Completed(), 20) << "typing must not touch the progress";
  EXPECT_EQ(scene::CurrentName(), scenes::kMenu);

  hub().debugMode = true;
  // Called by hand because the flag was set after the menu had opened. The panels need this call,
  // while the keys follow the flag alone, as the reset test shows.
  hub().DebugInit();
  EXPECT_TRUE(Shown(hub().debugPanels.front()));
  Chord(Key::LeftControl, Key::N);
  // This chord sets the count to 1 whatever it was, here 20. The one with Shift adds a mission, so
  // 1 becomes 2.
  EXPECT_EQ(Completed(), 1);
  Map().selectedChapter = 0;
  Chord(Key::LeftShift, Key::N);
  EXPECT_EQ(Completed(), 2);
}

TEST_F(GUIManagerTest, ResettingStartsTheGameAfreshWithItsFirstGrant) {
  OpenMenu();
  GameStatisticsManager::instance->IncrementCash(1000);
  prefs::SetInt(keys::kMissionsCompleted, 20);
  hub().debugMode = true;
  Chord(Key::LeftShift, Key::R);
  // The reset goes back to the splash scene and does not do so at once, so the scene's name is
  // polled. The steps after it give the new start time to store its grant.
  ASSERT_TRUE(StepUntil([] { return scene::CurrentName() == scenes::kSplash; }, 2.0f));
  Step(3);
  EXPECT_EQ(Completed(), 0);
  ASSERT_TRUE(GameStatisticsManager::instance);
  // The 1000 added above must be gone: only the grant remains, both in the running statistics and
  // in the preferences.
  EXPECT_EQ(GameStatisticsManager::instance->totalCash, 350);
  EXPECT_EQ(prefs::GetInt(keys::kTotalCash), 350);
  // Drops the ad calls still waiting after the restart, so they do not fire once the test is over.
  AdsManager_QMX::_instance->CancelAllCalls();
}

TEST_F(GUIManagerTest, PlayerDamageIsOnAtEveryStartOutsideDebugMode) {
  OpenMenu();
  hub().TogglePlayerDamage();
  EXPECT_EQ(prefs::GetInt(keys::kPlayerDamage), 0);
  EXPECT_TRUE(Shown(hub().playerDamageOff));
  // Opening the menu outside debug mode writes the setting back to 1, so a 0 left by a tester
  // cannot follow the player into the next start.
  OpenMenu();
  EXPECT_EQ(prefs::GetInt(keys::kPlayerDamage), 1);
  EXPECT_TRUE(Shown(hub().playerDamageOn));
}

}  // namespace
}  // namespace game
