/*
 * Tests the mission map: which cards are open, what the stars and lock notices show, which chapter
 * is remembered, and how a mode change or the remote switch alters it. Chapters and cards count
 * from 0, while missions and list positions count from 1 and run on across the chapters. Expected
 * numbers are mostly built from Required and ChapterSize, so the cases hold if stars or chapter
 * sizes change. Progress is stored before the map opens, and a change made afterwards shows only
 * once the map is told to refresh.
 */
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"
#include "menus/MapTest.h"

namespace game {
namespace {

using LevelManagerTest = MapTest;

struct Progress {
  std::string name;
  std::function<void()> store;
  std::vector<bool> first, middle, last;  ///< Empty: the first cards as the count says.
  // How many cards are open from the start of each chapter. -1 leaves that chapter unchecked,
  // which differs from 0, where every card must be locked.
  int firstOpen = -1, middleOpen = -1, lastOpen = -1;
};

TEST_F(LevelManagerTest, CardsOpenByProgressAndChapterStars) {
  // Positions run on from the first chapter, so with 24 missions in it the middle one starts at
  // 25.
  const int middle = ChapterSize(0) + 1;  // The middle chapter's first list position.
  // A stored count opens one card more than it says: 5 opens six, and -3 is taken as 0 and opens
  // one. The middle chapter opens its first card only when its stars are met, which with nothing
  // played is true only if it requires none.
  const std::vector<Progress> cases = {
      {"nothing played", [] {}, {}, {}, {}, 1, Required(1) == 0 ? 1 : 0, 0},
      {"a count that cannot be",
       [] { prefs::SetInt(keys::kMissionsCompleted, -3); },
       {},
       {},
       {},
       1,
       Required(1) == 0 ? 1 : 0,
       0},
      {"six done", [] { prefs::SetInt(keys::kMissionsCompleted, 5); }, {}, {}, {}, 6, 0, 0},
      {"first chapter finished through play",
       [] { prefs::SetInt(keys::kMissionsCompleted, 23); },
       {},
       {},
       {},
       24,
       0,
       0},
      {"one star short of the middle chapter",
       [] { GiveStars(Required(1) - 1); },
       {},
       {},
       {},
       1,
       0,
       0},
      {"stars enough for the middle chapter",
       [] { GiveStars(Required(1)); },
       {},
       {},
       {},
       1,
       1,
       Required(2) <= Required(1) ? ChapterSize(2) : 0},
      {"middle chapter open, its first mission done",
       [middle] {
         // Stars open the chapter and the flag marks its first mission as done, so two cards are
         // open: that one and the next.
         GiveStars(Required(1));
         prefs::SetInt(keys::MissionUnlocked(middle), 1);
       },
       {},
       {},
       {},
       1,
       2,
       -1},
      {"middle chapter locked, though missions in it are done",
       [middle] {
         // The same flags without the stars open nothing, because the chapter's lock comes before
         // any progress inside it.
         prefs::SetInt(keys::MissionUnlocked(middle), 1);
         prefs::SetInt(keys::MissionUnlocked(middle + 1), 1);
       },
       {},
       {},
       {},
       1,
       0,
       0},
      {"the last chapter opens as a whole by its stars",
       [] { GiveStars(Required(2)); },
       {},
       {},
       {},
       1,
       -1,
       ChapterSize(2)},
      {"the last chapter ignores what was played in it",
       [] {
         // Flags on every endless mission change nothing, since that chapter opens or stays shut
         // as a whole by its stars.
         for (int p = kCampaignMissions + 1; p <= kLastMission; ++p)
           prefs::SetInt(keys::MissionUnlocked(p), 1);
       },
       {},
       {},
       {},
       1,
       -1,
       0},
  };
  for (const Progress& progress : cases) {
    SCOPED_TRACE(progress.name);
    // Must come before the case stores its own progress. Otherwise stars and flags from the case
    // before would open further cards.
    prefs::DeleteAll();
    progress.store();
    OpenMenu();
    if (progress.firstOpen >= 0) {
      EXPECT_EQ(OpenCards(0), FirstOpen(0, progress.firstOpen));
    }
    if (progress.middleOpen >= 0) {
      EXPECT_EQ(OpenCards(1), FirstOpen(1, progress.middleOpen));
    }
    if (progress.lastOpen >= 0) {
      EXPECT_EQ(OpenCards(2), FirstOpen(2, progress.lastOpen));
    }
  }
}

TEST_F(LevelManagerTest, StarsFillInThirdsAndTheEndlessCardsShowNone) {
  // Missions 1 to 4 get 0 to 3 stars, so the card at index i shows i stars.
  for (int stars = 0; stars <= 3; ++stars) prefs::SetInt(keys::Rewards("Heroic", stars + 1), stars);
  // Gives an endless mission stars as well, so that its card would have something to show if the
  // star row were not hidden.
  prefs::SetInt(keys::Rewards("Heroic", kCampaignMissions + 1), 3);
  OpenMenu();
  map().CalculateAndShowStars();
  // Each star adds 0.33, so three fill the picture to 0.99 and not quite to 1.
  const float fills[] = {0.0f, 0.33f, 0.66f, 0.99f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Card(0, i).starsImage->fill(), fills[i]) << i;

  map().OpenChapterSelection();
  ASSERT_TRUE(hand.Tap("ChapterList/Chapter 3"));
  EXPECT_FALSE(Card(2, 0).starsImage->object().parent()->active());
}

TEST_F(LevelManagerTest, LockNoticesCountTheStarsStillWanted) {
  // Some stars but too few, so the notices have a real fraction to show: a need of 30 would give
  // 20.
  GiveStars(Required(1) * 2 / 3);
  // Asked of the game state, so the texts below are compared with the total the game itself
  // counts.
  const int stars = GameState::GetInstance().GetTotalStarsForCurrentMode();
  OpenMenu();
  map().OpenChapterSelection();
  // The title follows the player's language and is drawn in capitals.
  EXPECT_EQ(TextOf(map().titleText), "Select Chapter");
  EXPECT_TRUE(map().titleText->style.capitals);
  EXPECT_TRUE(map().chapterButtons[1]->lockedState->activeSelf());
  EXPECT_EQ(TextOf(map().chapterButtons[1]->fractionText),
            fmt::format("{}/{}", stars, Required(1)));

  // A locked chapter can still be entered and looked at. The lock notice appears over its list.
  ASSERT_TRUE(hand.Tap("ChapterList/Chapter 2"));
  EXPECT_EQ(TextOf(map().titleText), "Select Mission");
  EXPECT_TRUE(map().chapterLockDialogue->activeSelf());
  EXPECT_EQ(TextOf(map().chapterLockText), fmt::format("{} / {}", stars, Required(1)));

  ASSERT_TRUE(hand.Tap(Card(1, 0).object()));
  EXPECT_TRUE(map().chapterLockedWindow->activeSelf());
  // The percentage is cut and not rounded: 20 of 30 stars is 66.67 and shows as 66%.
  const int percent = static_cast<int>(static_cast<float>(stars) / Required(1) * 100.0f);
  EXPECT_EQ(TextOf(map().percentageText), fmt::format("{}%", percent));
  EXPECT_EQ(TextOf(map().fractionText), fmt::format("{}/{}", stars, Required(1)));
  // Even a tap on a locked card counts as the first play, the key the daily bonus waits for.
  EXPECT_EQ(prefs::GetInt(keys::kFirstPlay), 1);
  ASSERT_TRUE(hand.Tap("ChapterLockedWindow/OK"));
  EXPECT_FALSE(map().chapterLockedWindow->activeSelf());
  EXPECT_EQ(scene::CurrentName(), "Test");
}

TEST_F(LevelManagerTest, ALockedCardOfAnOpenChapterOnlyCountsTheTap) {
  OpenMenu();
  map().SelectChapter(0);
  // Index 3 is the fourth card, and with nothing played only the first is open.
  ASSERT_TRUE(hand.Tap(Card(0, 3).object()));
  EXPECT_EQ(prefs::GetInt(keys::kFirstPlay), 1);
  EXPECT_FALSE(map().chapterLockedWindow->activeSelf());
  // Leaves time for a mission start that comes with a delay, so that the checks below would catch
  // one.
  StepFor(1.5f);
  EXPECT_EQ(map().lastSelectedMission, -1);
  EXPECT_EQ(scene::CurrentName(), "Test");
}

TEST_F(LevelManagerTest, TheChosenChapterIsRememberedAndABadOneForgotten) {
  GiveStars(Required(1));
  OpenMenu();
  map().OpenChapterSelection();
  ASSERT_TRUE(hand.Tap("ChapterList/Chapter 2"));
  // The index is stored and not the name, so "Chapter 2" is kept as 1.
  EXPECT_EQ(prefs::GetInt("lastSelectedChapter"), 1);
  EXPECT_TRUE(map().missionScrollerMultiple->scrollTransform[1]->activeSelf());
  EXPECT_FALSE(map().missionScrollerMultiple->scrollTransform[0]->activeSelf());

  OpenMenu();
  EXPECT_EQ(map().selectedChapter, 1);
  EXPECT_TRUE(map().chapterSelected);

  // The chapters have indexes 0 to 2, so 3 is the first one past the end. All three values must
  // fall back to chapter 0.
  for (const int stored : {-1, 3, 99}) {
    prefs::SetInt("lastSelectedChapter", stored);
    OpenMenu();
    EXPECT_EQ(map().selectedChapter, 0) << stored;
    EXPECT_TRUE(map().missionScrollerMultiple->scrollTransform[0]->activeSelf()) << stored;
  }
}

TEST_F(LevelManagerTest, AModeChangeRefreshesTheLocksAtOnce) {
  // The stars count for Legendary alone, so the chapter starts locked in Heroic and the two modes
  // can be told apart.
  GiveStars(Required(1), "Legendary");
  OpenMenu();
  map().SelectChapter(1);
  EXPECT_TRUE(map().chapterLockDialogue->activeSelf());
  EXPECT_FALSE(OpenCards(1)[0]);

  // The mode is set before the call, because the call refreshes the locks for whichever mode is
  // current.
  GameState::GetInstance().currentGameMode = "Legendary";
  map().SwitchToLegendary();
  EXPECT_TRUE(OpenCards(1)[0]);
  EXPECT_FALSE(map().chapterLockDialogue->activeSelf());
  EXPECT_TRUE(map().chapterButtons[1]->normalState->activeSelf());

  GameState::GetInstance().currentGameMode = "Heroic";
  map().SwitchToHeroic();
  EXPECT_FALSE(OpenCards(1)[0]);
  EXPECT_TRUE(map().chapterLockDialogue->activeSelf());
}

TEST_F(LevelManagerTest, TabsShowHowFarEachChapterGot) {
  OpenMenu();
  // With nothing played the first tab already stands at two missions' worth, about 0.083 for a
  // chapter of 24.
  EXPECT_FLOAT_EQ(map().chapterButtons[0]->progressIMage2->fill(), 2.0f / ChapterSize(0));
  if (Required(1) == 0) {
    EXPECT_FLOAT_EQ(map().chapterButtons[1]->progressIMage2->fill(), 1.0f / ChapterSize(1));
  }
  prefs::SetInt(keys::kMissionsCompleted, GameState::GetInstance().totalMissionsHeroic);
  // The map is already open, so the new count reaches the tabs only through this call.
  map().CheckAndUpdateChapterLockState();
  EXPECT_FLOAT_EQ(map().chapterButtons[0]->progressIMage2->fill(), 1.0f);
}

TEST_F(LevelManagerTest, TheTournamentLookReplacesTheEndlessOne) {
  OpenMenu();
  // An empty list would let the loops below pass without checking a single picture.
  ASSERT_FALSE(map().endlessNormalImages.empty());
  map().EnableEndlessTornamentImages();
  // The second call must change nothing. A version that toggled the pictures would bring the
  // endless look back here.
  map().EnableEndlessTornamentImages();
  for (const auto& picture : map().endlessNormalImages) EXPECT_FALSE(picture->activeSelf());
  for (const auto& picture : map().endlessTournamentImages) EXPECT_TRUE(picture->activeSelf());
}

TEST_F(LevelManagerTest, TheRemoteSwitchEnablesTheMissionsButtonOnlyWhenTold) {
  settings::Set("missions.switchAddress", "https://switch.example");
  // The space and the ampersand are there to be escaped. Left as it is, the ampersand would end
  // the value and begin a new parameter in the query.
  settings::Set("missions.switchToken", "a b&c");
  std::string asked;
  std::string reply;
  // Captures by reference, so each round of the loop can change the reply and the last address
  // asked for can be checked at the end.
  http::SetResponder([&](const http::Request& request) {
    asked = request.url;
    return http::Response{.status = 200, .body = reply};
  });
  OpenMenu();
  // The button and its caption are built here and handed to the map before the check runs, since
  // the check works on those two.
  Object& button =
      kit::AddButton(*hub().mapGui, "Missions", kit::Center({}, {200, 60}), {}).object();
  map().missions = button;
  map().missionsText = kit::AddText(button, "Caption", kit::Fill());

  // Only the JSON boolean true enables the button. The text "true" and a body that does not parse
  // both leave it off.
  for (const auto& [body, enabled] :
       std::vector<std::pair<std::string, bool>>{{R"({"check": true})", true},
                                                 {R"({"check": false})", false},
                                                 {R"({"check": "true"})", false},
                                                 {"not json", false}}) {
    reply = body;
    map().Run(&LevelManager::TestEnableMissions);
    // The button goes off as soon as the check starts, before any reply. In the second round this
    // also shows that the earlier yes does not linger.
    EXPECT_FALSE(button.Require<Button>().interactable);
    // Gives the reply time to arrive before the button and the caption's color are compared.
    StepFor(0.2f);
    EXPECT_EQ(button.Require<Button>().interactable, enabled) << body;
    EXPECT_EQ(map().missionsText->color, enabled ? map().textColorActive : map().textColorInActive);
  }
  EXPECT_EQ(asked, "https://switch.example/irnmeadwws/ws/ironMeadows?auth_token=a%20b%26c");
}

}  // namespace
}  // namespace game
