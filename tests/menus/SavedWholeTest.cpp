// Each thing the player does in the menus is killed after each row and each commit that it
// writes: the store then holds all of it or none of it.

#include "ShopTest.h"
#include "engine/ui/text/Localization.h"
#include "menus/MenuFixture.h"
#include "menus/achievements/AchievementsManager.h"
#include "menus/achievements/AchievementsUI.h"
#include "menus/achievements/IndividualAchievement.h"
#include "menus/bonus/DailyBonusManager.h"
#include "support/WholeOrNothing.h"

namespace game {
namespace {

using enum AllGuns;

std::string Quoted(int value) { return std::to_string(value); }

class ShopSavedWholeTest : public ShopTest {};

struct Purchase {
  const char* card;
  const char* button;  ///< "Buy" or "UpgradeItem".
  const char* popup;
  std::string goods;  ///< The key that the purchase raises.
};

/// What the purchase took, in cash and medals together.
int Paid(const KillReport& report) {
  int paid = 0;
  for (const std::string_view key : {keys::kTotalCash, keys::kTotalMedals}) {
    paid += std::stoi(report.before.at(std::string(key))) -
            std::stoi(report.after.at(std::string(key)));
  }
  return paid;
}

TEST_F(ShopSavedWholeTest, APurchaseSavesItsPriceWithItsGoods) {
  const Purchase purchases[] = {
      {"Cards/Shotgun", "Details/Buy", "ConfirmPurchase", "WeaponPurchasedShotgun"},
      {"Cards/Mp5", "Details/Buy", "ConfirmUpgrade", "WeaponLevelMp5"},
      {"Cards/Grenade", "Details/Buy", "ConfirmPurchase", std::string(keys::kGrenades)},
      {"Cards/Armor", "Details/UpgradeItem", "ConfirmPurchase", std::string(keys::kArmorLevel)},
  };
  SkipFirstRun(5000, 500);
  OpenMenu();
  for (const Purchase& purchase : purchases) {
    SCOPED_TRACE(purchase.card);
    ASSERT_TRUE(hand.Tap(purchase.card));
    ASSERT_TRUE(hand.Tap(purchase.button));
    ASSERT_TRUE(Shown(purchase.popup));
    const std::string confirm = fmt::format("{}/Confirm", purchase.popup);
    const KillReport report =
        ExpectWholeOrNothing(dataFolder(), [this, &confirm] { hand.Tap(confirm); });
    EXPECT_GT(Paid(report), 0);
    EXPECT_NE(report.after.at(purchase.goods),
              report.before.contains(purchase.goods) ? report.before.at(purchase.goods) : "");
    ASSERT_TRUE(hand.Tap(fmt::format("{}/Cancel", purchase.popup)));
  }
}

// The second purchase of the first run also equips the weapon and ends the shop's tutorial.
TEST_F(ShopSavedWholeTest, TheFirstRunsLastPurchaseSavesItsPriceWeaponAndStepTogether) {
  OpenMenu(false);
  ASSERT_TRUE(hand.Tap("MainPanel/Shop"));
  ASSERT_TRUE(TapCard(M1911));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  ASSERT_TRUE(TapCard(Mp5));
  ASSERT_EQ(shop().tutorialState, secondary_selected);
  const KillReport report = ExpectWholeOrNothing(dataFolder(), [this] { hand.Tap("Details/Buy"); });
  EXPECT_EQ(report.after.at("WeaponPurchasedMp5"), "1");
  EXPECT_EQ(report.after.at(std::string(keys::kShopTutorial)), "1");
  EXPECT_EQ(report.after.at(std::string(keys::kSecondaryWeapon)), Quoted(NumberOf(Mp5)));
}

class DailyBonusSavedWholeTest : public MenuFixture {
 protected:
  DailyBonusSavedWholeTest() {
    prefs::SetInt(keys::kFirstPlay, 1);
    // Day 6 was claimed yesterday, and the second claim too: day 7 starts the calendar over.
    for (const char* suffix : {"", "Extra"}) {
      const DateTime yesterday = kToday.PlusDays(-1);
      prefs::SetInt(fmt::format("BonusYear{}", suffix), yesterday.year);
      prefs::SetInt(fmt::format("BonusMonth{}", suffix), yesterday.month);
      prefs::SetInt(fmt::format("BonusDay{}", suffix), yesterday.day);
    }
    prefs::SetInt("DailyClaim", 6);
    OpenMenu();
    StepFor(DailyBonusManager::GetInstance()->showTimer + 0.1f);
  }
};

TEST_F(DailyBonusSavedWholeTest, AClaimSavesTheDayItsDateAndItsRewardTogether) {
  const int medals = Medals();
  const KillReport claim =
      ExpectWholeOrNothing(dataFolder(), [this] { hand().Tap("DailyBonusMenu/Claim"); });
  EXPECT_EQ(claim.after.at(std::string(keys::kTotalMedals)), Quoted(medals + 15));
  EXPECT_EQ(claim.after.at("DailyClaim"), "0");
  EXPECT_EQ(claim.after.at("BonusDay"), Quoted(kToday.day));

  // The second claim of the day, as the reward of its video.
  ASSERT_TRUE(hand().Tap("DailyBonusMenu/Claim"));
  StepFor(3.5f);
  const KillReport second = ExpectWholeOrNothing(
      dataFolder(), [] { DailyBonusManager::GetInstance()->ClaimBonusFromAd(); });
  EXPECT_EQ(second.after.at(std::string(keys::kTotalMedals)), Quoted(medals + 15 + 5));
  EXPECT_EQ(second.after.at("DailyClaim"), "1");
  EXPECT_EQ(second.after.at("BonusDayExtra"), Quoted(kToday.day));
}

class AchievementSavedWholeTest : public MenuFixture {};

TEST_F(AchievementSavedWholeTest, AClaimSavesTheClaimWithItsMedals) {
  prefs::SetInt(keys::kMissionsCompleted, 15);
  AchievementsManager& manager = AchievementsManager::GetInstance();
  manager.LoadAll();
  manager.LoadAchievements();
  OpenMenu();
  GUIManager::instance->ShowAchievements();
  Step(2);
  IndividualAchievement* row = nullptr;
  for (const Handle<IndividualAchievement>& each :
       GUIManager::instance->achievementsObj->Get<AchievementsUI>()->allUIAchievements) {
    if (each->achievement->id == "25_k_mission_15") row = each.get();
  }
  ASSERT_TRUE(row);
  const int medals = Medals();
  const KillReport report = ExpectWholeOrNothing(
      dataFolder(),
      [this, row] {
        hand().Tap(*row->claimButton);
        // Another save within the second that the medals fly: the language chosen again.
        localization::SetLanguage("Arabic");
        StepFor(1.5f);
      },
      {"ACHIEVEMENT_CLAIMED_25_k_mission_15", std::string(keys::kTotalMedals)});
  EXPECT_EQ(report.after.at("ACHIEVEMENT_CLAIMED_25_k_mission_15"), "1");
  EXPECT_EQ(report.after.at(std::string(keys::kTotalMedals)), Quoted(medals + 16));
}

}  // namespace
}  // namespace game
