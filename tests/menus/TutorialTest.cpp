/*
 * Plays the first run through the menu by taps, then reads back the shop's tutorialState, the
 * stored prefs, GameState and the main panel's usable items. The prefs decide at load which step
 * is open, so a test that needs special ones sets them before OpenMenu. A second OpenMenu within a
 * test stands for a later launch: the menu is built anew while the prefs carry over.
 */
#include "ShopTest.h"
#include "engine/ui/layout/Group.h"

namespace game {
namespace {

using enum AllGuns;

class TutorialTest : public ShopTest {
 protected:
  // The gate sits on the hub's own object, so it can be asked for only once OpenMenu has set
  // GUIManager::instance, and has to be asked for again after another load.
  static Tutorial& gate() { return GUIManager::instance->object().Require<Tutorial>(); }
  /// The main panel's items that a finger can use, as "Missions Shop".
  static std::string UsableItems() {
    // Names keep the order of the list below, so a test can compare the whole string. With
    // Campaign and Shop usable, the first goes in bare and the second after a space, giving
    // "Campaign Shop"; with nothing usable the string is empty.
    std::string usable;
    for (const char* item : {"Campaign", "Shop", "Statistics", "Leaderboard", "Training"}) {
      if (!Hand::CanTap(fmt::format("MainPanel/{}", item))) continue;
      usable += usable.empty() ? item : fmt::format(" {}", item);
    }
    return usable;
  }
};

TEST_F(TutorialTest, TheFirstRunLeadsThroughTwoPurchasesIntoTheTraining) {
  // Two weapons are owned before the first run, to show that the gate takes back Sniper_2 but
  // leaves M1911S alone.
  prefs::SetInt(keys::WeaponPurchased("M1911S"), 1);
  prefs::SetInt(keys::WeaponPurchased("Sniper_2"), 1);
  OpenMenu(false);
  EXPECT_EQ(UsableItems(), "Shop");
  EXPECT_TRUE(GameState::GetInstance().isInTutorial);
  EXPECT_FALSE(Owns(Sniper_2));
  EXPECT_TRUE(Owns(M1911S));
  EXPECT_EQ(prefs::GetInt(keys::kPrimaryWeapon, -1), 0);
  EXPECT_EQ(shop().tutorialState, not_started);
  // The first-run grant.
  ASSERT_EQ(Cash(), 350);

  ASSERT_TRUE(hand.Tap("MainPanel/Shop"));
  EXPECT_EQ(shop().tutorialState, shop_opened);
  EXPECT_TRUE(Shown("Body/First"));
  EXPECT_FALSE(Shown("Body/Preview"));
  // Nothing leaves the shop, nothing steps along the strip, and only the first card answers.
  EXPECT_FALSE(Hand::CanTap("Shop/Back"));
  shop().HideShopMenu();  // As the hub's back key would.
  EXPECT_TRUE(Shown("Shop/Body"));
  ASSERT_TRUE(hand.Tap("Strip/Next"));
  ASSERT_TRUE(TapCard(AK47));
  EXPECT_EQ(shop().tutorialState, shop_opened);
  // The grenade card does change the preview, but the step goes on waiting for the M1911, whose
  // cue must still be up.
  ASSERT_TRUE(hand.Tap("Cards/Grenade"));
  EXPECT_EQ(shop().previewType, ShopManagerNew::PreviewType::grenade);
  ASSERT_TRUE(Shown("Cards/M1911/Cue"));

  ASSERT_TRUE(TapCard(M1911));
  EXPECT_EQ(shop().tutorialState, primary_selected);
  EXPECT_TRUE(Shown("Body/Preview"));
  EXPECT_TRUE(Shown("Details/BuyFirst"));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  EXPECT_FALSE(Shown("ConfirmPurchase"));
  EXPECT_TRUE(Owns(M1911));
  // The grant of 350 less 100 for the M1911. The Mp5 then takes 200, which leaves 50.
  EXPECT_EQ(Cash(), 250);
  EXPECT_EQ(shop().tutorialState, primary_confirmed);
  EXPECT_EQ(GameState::GetInstance().primaryWeapon, M1911);

  ASSERT_TRUE(TapCard(Mp5));
  EXPECT_EQ(shop().tutorialState, secondary_selected);
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  EXPECT_TRUE(Owns(Mp5));
  EXPECT_EQ(Cash(), 50);
  EXPECT_EQ(prefs::GetInt(keys::kPrimaryWeapon), NumberOf(M1911));
  EXPECT_EQ(prefs::GetInt(keys::kSecondaryWeapon), NumberOf(Mp5));
  EXPECT_EQ(prefs::GetInt(keys::kShopTutorial), 1);
  EXPECT_EQ(GameState::GetInstance().currentMission, AllMissions::k_Tutorial);
  for (const char* step : {"1, shop_opened", "2, primary_selected", "3, primary_confirmed",
                           "4, secondary_selected", "5, secondary_confirmed"}) {
    EXPECT_TRUE(Logged(fmt::format("STEP: {}", step))) << step;
  }
  // The shop tutorial passes shop_closed twice, and the training starts once.
  Step(2);
  EXPECT_EQ(trainingStarts, 1);
  EXPECT_EQ(scene::CurrentName(), scenes::kMissionIntro);
}

TEST_F(TutorialTest, ARestartInTheShopGoesOnWithoutPayingTwice) {
  OpenMenu();
  ASSERT_TRUE(TapCard(M1911));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  ASSERT_EQ(Cash(), 250);

  // The player leaves the game here and comes back: the gate starts the shop part over.
  OpenMenu();
  EXPECT_FALSE(Owns(M1911));
  ASSERT_TRUE(TapCard(M1911));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  EXPECT_TRUE(Owns(M1911));
  EXPECT_EQ(LevelOf(M1911), 1);
  // The restart took the M1911 away and put the balance back to 350, so paying 100 again ends at
  // 250. Had the first payment stood, this would be 150.
  EXPECT_EQ(Cash(), 250);
  EXPECT_EQ(shop().tutorialState, primary_confirmed);
  ASSERT_TRUE(TapCard(Mp5));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  EXPECT_EQ(Cash(), 50);
  Step(2);
  EXPECT_EQ(trainingStarts, 1);
}

TEST_F(TutorialTest, TheBuyStepBuysTheChosenWeaponWhateverIsPreviewed) {
  OpenMenu();
  const int grenades = prefs::GetInt(keys::kGrenades);
  ASSERT_TRUE(TapCard(M1911));
  ASSERT_TRUE(hand.Tap("Cards/Grenade"));
  // With the grenade on view this is the button that answers, yet the tap must buy the M1911: 100
  // leaves the balance, while the grenade count, level and upgrade flag stay as they were.
  ASSERT_TRUE(hand.Tap("Details/UpgradeItem"));
  EXPECT_TRUE(Owns(M1911));
  EXPECT_EQ(Cash(), 250);
  EXPECT_EQ(prefs::GetInt(keys::kGrenades), grenades);
  EXPECT_EQ(prefs::GetInt(keys::kGrenadeLevel, 1), 1);
  EXPECT_FALSE(shop().upgradingGrenade);
  ASSERT_TRUE(hand.Tap("Cards/Armor"));
  ASSERT_TRUE(TapCard(Mp5));
  ASSERT_TRUE(hand.Tap("Cards/Armor"));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  EXPECT_TRUE(Owns(Mp5));
  EXPECT_EQ(Cash(), 50);
  EXPECT_EQ(GameState::GetInstance().secondaryWeapon, Mp5);
}

TEST_F(TutorialTest, EachLaterLoadOpensOnlyTheNextStep) {
  struct Case {
    int shopDone, trainingDone, complete;
    const char* usable;
    int trainingStarts;
    bool inTutorial;
  };
  // In the first row the usable item is just a label for the trace, because that case leaves the
  // loop body before the items are compared.
  const Case cases[] = {
      {1, 0, 0, "Training", 1, true},
      {1, 1, 0, "Campaign", 0, true},
      {1, 1, 1, "Campaign Shop Statistics Leaderboard Training", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.usable);
    prefs::SetInt(keys::kShopTutorial, c.shopDone);
    prefs::SetInt(keys::kTrainingDone, c.trainingDone);
    prefs::SetInt(keys::kTutorialComplete, c.complete);
    // The fixture's counter runs on across loads, so each case has to start it from nought.
    trainingStarts = 0;
    OpenMenu(false);
    Step(2);
    EXPECT_EQ(trainingStarts, c.trainingStarts);
    EXPECT_EQ(GameState::GetInstance().isInTutorial, c.inTutorial);
    // Here the training has already taken the menu's place, so there is no shop or main panel left
    // to check.
    if (c.trainingStarts > 0) {
      EXPECT_EQ(GameState::GetInstance().currentMission, AllMissions::k_Tutorial);
      continue;
    }
    EXPECT_EQ(shop().tutorialState, shop_closed);
    EXPECT_EQ(UsableItems(), c.usable);
    if (c.complete) {
      ASSERT_TRUE(hand.Tap("MainPanel/Shop"));
      EXPECT_TRUE(Hand::CanTap("Shop/Back"));
    }
  }
}

TEST_F(TutorialTest, OpeningTheMapAtLastOpensTheWholeMenu) {
  prefs::SetInt(keys::kShopTutorial, 1);
  prefs::SetInt(keys::kTrainingDone, 1);
  OpenMenu(false);
  EXPECT_EQ(UsableItems(), "Campaign");
  // Called for its effect, though it reads like a question: it opens the other four items and ends
  // the tutorial state.
  gate().isCompleteTutorialDone();
  EXPECT_EQ(UsableItems(), "Campaign Shop Statistics Leaderboard Training");
  EXPECT_FALSE(GameState::GetInstance().isInTutorial);
  for (const auto& item : gate().MainMenuItems) EXPECT_EQ(item.group->alpha, 1.0f);
}

}  // namespace
}  // namespace game
