/*
 * Drives the whole menu through taps and the Escape key and checks what a player would see and
 * pay. The base constructor makes the managers and marks the first run as done; each test then
 * stores its own progress, calls Start and goes on with Press or Back. Stored preferences outlast
 * a second Start within a test, which is how a restart is played. An advert may come up at any
 * time, so screen taps go through Press, which clears it before the tap and after the wait.
 */
#include "engine/core/Calendar.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/MenuTest.h"
#include "menus/achievements/AchievementsManager.h"
#include "menus/shop/ShopKeys.h"
#include "menus/shop/ShopManagerNew.h"

namespace game {
namespace {

/// The whole "Menu 1" as the game builds it, worked only through its own buttons and the back key.
class MenuSceneTest : public MenuTest {
 protected:
  // The base constructor has already registered an empty mission intro, so this one has to come
  // later. The count stands in for the training, which these tests do not play.
  MenuSceneTest() {
    scene::Register(scenes::kMissionIntro, [this] { ++missionIntros; });
  }

  static int Cash() { return prefs::GetInt(keys::kTotalCash); }
  static int Medals() { return prefs::GetInt(keys::kTotalMedals); }
  static void SetCash(int cash) {
    // The running statistics manager holds its own cash figure beside the stored one, so a change
    // made while the menu is open has to reach both.
    prefs::SetInt(keys::kTotalCash, cash);
    if (GameStatisticsManager* statistics = GameStatisticsManager::instance.get()) {
      statistics->totalCash = cash;
    }
  }
  static bool Showing(std::string_view path) { return Hand::Find(path) != nullptr; }
  /// Taps and lets the screens' own short delays and fades run out.
  /// The outside services may put an advert up at any moment; a player closes it and goes on.
  bool Press(std::string_view path) {
    CloseAdvert();
    const bool pressed = hand.Tap(path);
    // The time passes even when the tap failed, and the result tells only of the tap, so callers
    // assert it.
    StepFor(1.2f);
    CloseAdvert();
    return pressed;
  }
  void CloseAdvert() {
    if (!Hand::CanTap("FullScreenAd/CloseAd")) return;
    hand.Tap("FullScreenAd/CloseAd");
    Step();
  }

  /// A start of the menu, as a player sees it once it has settled and any advert is closed.
  void Start() {
    OpenMenu();
    StepFor(1.5f);
    CloseAdvert();
  }

  int missionIntros = 0;
};

TEST_F(MenuSceneTest, ANewPlayerIsLedFromTheLanguageThroughTheShopIntoTheTrainingAcrossARestart) {
  // Undoes what the base constructor skipped, before Start, because the menu reads progress as it
  // opens.
  for (const std::string_view done :
       {keys::kShopTutorial, keys::kTrainingDone, keys::kTutorialComplete}) {
    prefs::SetInt(done, 0);
  }
  for (const AllGuns gun : {AllGuns::M1911, AllGuns::Mp5}) {
    prefs::SetInt(keys::WeaponPurchased(NameOf(gun)), 0);
    prefs::SetInt(keys::WeaponLevel(NameOf(gun)), 0);
  }
  prefs::SetInt("firstTimeLanguage", 0);
  Start();
  ASSERT_TRUE(Press("LanguageChooser/English"));
  EXPECT_FALSE(Hand::CanTap("MainPanel/Campaign"));
  ASSERT_TRUE(Press("MainPanel/Shop"));
  EXPECT_FALSE(Hand::CanTap("Shop/Back"));
  ASSERT_TRUE(Press("Cards/M1911"));
  ASSERT_TRUE(Press("Details/Buy"));
  // Kept across the restart: the tutorial asks for the same pistol again, and buying it a second
  // time must leave exactly this balance.
  const int left = Cash();
  EXPECT_LT(left, 350);

  // The player quits here and starts again: the first purchase is neither lost nor paid twice.
  Start();
  EXPECT_FALSE(Showing("LanguageChooser/English"));
  ASSERT_TRUE(Press("MainPanel/Shop"));
  ASSERT_TRUE(Press("Cards/M1911"));
  ASSERT_TRUE(Press("Details/Buy"));
  EXPECT_EQ(Cash(), left);
  ASSERT_TRUE(Press("Cards/Mp5"));
  ASSERT_TRUE(Press("Details/Buy"));
  EXPECT_GE(Cash(), 0);
  EXPECT_EQ(missionIntros, 1) << "the training starts once";

  // Back from the training the map is what the menu offers.
  prefs::SetInt(keys::kTrainingDone, 1);
  Start();
  ASSERT_TRUE(Press("MainPanel/Campaign"));
  EXPECT_TRUE(Shown(hub().mapGui));
  // The map may need two presses, from missions to chapters to the main panel. The bound makes a
  // stuck menu fail below and not hang.
  for (int press = 0; press < 2 && !Shown(hub().mainGui); ++press) {
    Back();
    StepFor(1.2f);
  }
  EXPECT_TRUE(Shown(hub().mainGui));
  EXPECT_TRUE(Hand::CanTap("MainPanel/Shop"));
  EXPECT_TRUE(Hand::CanTap("MainPanel/Statistics"));
}

TEST_F(MenuSceneTest, TheShopMapAndAchievementsCloseByTheirBackButtonAndByTheBackKey) {
  Start();
  struct Screen {
    const char* open;
    const char* back;
  };
  for (const auto& [open, back] :
       {Screen{"MainPanel/Shop", "Shop/Back"}, Screen{"MainPanel/Campaign", "Map/Back"},
        Screen{"MainPanel/Achievements", "Achievements/Back"}}) {
    for (const bool byKey : {false, true}) {
      ASSERT_TRUE(Press(open)) << open;
      ASSERT_TRUE(Hand::CanTap(back)) << back;
      EXPECT_FALSE(Shown(hub().mainGui)) << open;
      // A mission list goes back to the chapter list first.
      for (int press = 0; press < 2 && !Shown(hub().mainGui); ++press) {
        if (byKey) {
          Back();
          StepFor(1.2f);
        } else {
          ASSERT_TRUE(Press(back));
        }
      }
      EXPECT_TRUE(Shown(hub().mainGui)) << back << (byKey ? " by key" : "");
      EXPECT_FALSE(Showing(back)) << back << (byKey ? " by key" : "");
      EXPECT_FALSE(Shown(hub().quitMenuObj)) << "one press of back closes one screen";
    }
  }
}

TEST_F(MenuSceneTest, AGrenadeUpgradeLeftByTheBackKeyIsNotWhatTheNextPurchaseBuys) {
  SetCash(35);
  Start();
  const int grenades = prefs::GetInt(keys::kGrenades);
  ASSERT_TRUE(Press("MainPanel/Shop"));
  ASSERT_TRUE(Press("Cards/Grenade"));
  ASSERT_TRUE(Press("Details/Buy"));
  ASSERT_TRUE(Press("ConfirmPurchase/Confirm"));
  // The price of 30 leaves 35 - 30 = 5, too little for the upgrade, so the next tap is refused and
  // the upgrade is the last thing asked for.
  ASSERT_EQ(Cash(), 5);
  ASSERT_TRUE(Press("Details/UpgradeItem"));
  ASSERT_TRUE(Showing("NotEnough"));
  Back();
  StepFor(1.2f);
  ASSERT_TRUE(Shown(hub().mainGui));

  SetCash(1000);
  ASSERT_TRUE(Press("MainPanel/Shop"));
  ASSERT_TRUE(Press("Cards/Grenade"));
  ASSERT_TRUE(Press("Details/Buy"));
  ASSERT_TRUE(Press("ConfirmPurchase/Confirm"));
  // One grenade from each purchase, with the level still at 1. Had the upgrade stayed pending, the
  // second confirmation would have bought that instead.
  EXPECT_EQ(prefs::GetInt(keys::kGrenades), grenades + 2);
  EXPECT_EQ(prefs::GetInt(keys::kGrenadeLevel, 1), 1);
  EXPECT_EQ(Cash(), 1000 - 30);
}

TEST_F(MenuSceneTest, TheDailyBonusAndAnAchievementPayThroughTheirOwnButtons) {
  calendar::Set(DateTime{2025, 6, 10});
  prefs::SetInt(keys::kFirstPlay, 1);
  // Progress is stored before the achievements are loaded, so that there is one to claim when the
  // menu opens.
  prefs::SetInt(keys::kMissionsCompleted, 5);
  AchievementsManager::GetInstance().LoadAll();
  AchievementsManager::GetInstance().LoadAchievements();
  Start();
  StepFor(2.5f);
  ASSERT_TRUE(Showing("DailyBonusMenu"));
  const int before = Medals();
  ASSERT_TRUE(Press("DailyBonusMenu/Claim"));
  EXPECT_EQ(Medals(), before + 5);
  for (int second = 0; second < 5 && Showing("ClaimOverlay"); ++second) {
    StepFor(1.0f);
    CloseAdvert();
  }
  ASSERT_TRUE(Press("DailyBonusMenu/Close"));
  EXPECT_FALSE(Showing("DailyBonusMenu"));

  ASSERT_TRUE(Press("MainPanel/Achievements"));
  const int waiting = AchievementsManager::GetInstance().GetUnclaimedMedals();
  ASSERT_TRUE(Press("SingleAchievement/Claim"));
  // Takes the bonus of 5 back out: from 10 medals, 15 after the bonus and 25 after the claim would
  // make 10 paid, and the unclaimed sum must fall by the same 10.
  const int paid = Medals() - before - 5;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(AchievementsManager::GetInstance().GetUnclaimedMedals(), waiting - paid);
  StepFor(3.0f);
  EXPECT_EQ(Medals(), before + 5 + paid) << "once";
  ASSERT_TRUE(Press("Achievements/Back"));
  EXPECT_TRUE(Shown(hub().mainGui));
}

}  // namespace
}  // namespace game
