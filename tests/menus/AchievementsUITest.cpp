/*
 * Drives the achievements screen through the menu with simulated taps, checking the order of the
 * rows, their texts, and how a claim reaches the balance. The fixture fills the store and reloads
 * the manager before a screen is opened, so every test starts from the same goals. ShowScreen then
 * opens the menu with or without the reward popup, which decides whether a claim pays out on
 * screen after a second or at once. Tests find rows by achievement id and step time forward to see
 * delayed changes.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Localization.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuFixture.h"
#include "menus/achievements/AchievementsManager.h"
#include "menus/achievements/AchievementsUI.h"
#include "menus/achievements/IndividualAchievement.h"

namespace game {
namespace {

class AchievementsUITest : public MenuFixture {
 protected:
  /// 60 kills, of which the goal of 10 is claimed already, and 15 missions done.
  AchievementsUITest() {
    prefs::SetInt("ACHIEVEMENT_DB_totalKills", 60);
    prefs::SetInt("ACHIEVEMENT_CLAIMED_5_k_totalKills_10", 1);
    prefs::SetInt(keys::kMissionsCompleted, 15);
    // The manager is a shared instance that takes its state from the store when told to load, so
    // the values above have to be written before these calls.
    AchievementsManager& manager = AchievementsManager::GetInstance();
    manager.LoadAll();
    manager.LoadAchievements();
  }

  void ShowScreen(bool withPopup = true) {
    OpenMenu(withPopup);
    GUIManager::instance->ShowAchievements();
    Step(2);
  }

  static AchievementsUI& screen() {
    return *GUIManager::instance->achievementsObj->Get<AchievementsUI>();
  }
  // Searches the current rows at each call, so it also works after the screen has been shown
  // again. An unknown id throws.
  static IndividualAchievement& Row(std::string_view id) {
    for (const Handle<IndividualAchievement>& row : screen().allUIAchievements) {
      if (row->achievement->id == id) return *row;
    }
    throw std::runtime_error("no row " + std::string(id));
  }
  static std::string MedalLabel() { return screen().medals->text; }
  static bool Visible(const Handle<Object>& part) { return part->active(); }
};

TEST_F(AchievementsUITest, RowsReadyToClaimComeFirstThenOpenOnesThenClaimedOnes) {
  ShowScreen();
  const std::vector<Handle<IndividualAchievement>>& rows = screen().allUIAchievements;
  ASSERT_EQ(rows.size(), screen().allList.size());
  EXPECT_GT(rows.size(), 40u);
  // Fifteen missions of the goal of one make the fullest bar of all.
  EXPECT_EQ(rows.front()->achievement->id, "5_k_mission_1");
  // Its progress of 60 / 10 = 6 would place it near the top; the claim alone sends it to the end.
  EXPECT_EQ(rows.back()->achievement->id, "5_k_totalKills_10");
  int stage = 0;
  float last = 1e9f;
  for (const Handle<IndividualAchievement>& row : rows) {
    const Achievements::Achievement& shown = *row->achievement;
    // 0 is ready to claim, 1 is open, 2 is claimed. The claim is tested first because a claimed
    // goal is usually completed too. Going down the list the number may only stay or rise.
    const int now = shown.claimed ? 2 : shown.completed ? 0 : 1;
    EXPECT_GE(now, stage) << shown.id;
    stage = now;
    // One falling bound serves both unclaimed stages, since completed goals have a progress of at
    // least 1 and open ones less. Claimed rows are held to no order among themselves.
    if (!shown.claimed) {
      EXPECT_LE(shown.progress, last) << shown.id;
      last = shown.progress;
    }
    // In list order, below one another.
    EXPECT_EQ(row->object().parent(), screen().scrollContent.get());
  }
}

TEST_F(AchievementsUITest, EachRowShowsWhatIsLeftOrWhatItPays) {
  ShowScreen();
  // 15 missions meet the goal of 15 exactly, which is already enough to claim. The raw reward of
  // 25 pays 16.
  const IndividualAchievement& ready = Row("25_k_mission_15");
  EXPECT_EQ(ready.description->text, "Clear Mission 15");
  EXPECT_EQ(ready.rewardValue->text, "+ 16");
  EXPECT_TRUE(Visible(ready.claimButton));
  EXPECT_FALSE(Visible(ready.bgProgress));
  EXPECT_FALSE(Visible(ready.completedButton));

  const IndividualAchievement& open = Row("20_k_totalKills_100");
  EXPECT_EQ(open.description->text, "Kill 100 Enemies");
  EXPECT_EQ(open.rewardValue->text, "+ 12");
  // 60 of 100 kills: the label and the bar must show the same share.
  EXPECT_EQ(open.progressText->text, "60 %");
  EXPECT_FLOAT_EQ(open.progress->Require<Image>().fill(), 0.6f);
  EXPECT_TRUE(Visible(open.bgProgress));
  EXPECT_FALSE(Visible(open.claimButton));
  EXPECT_FALSE(Visible(open.tickMark));

  const IndividualAchievement& claimed = Row("5_k_totalKills_10");
  EXPECT_TRUE(Visible(claimed.completedButton));
  EXPECT_TRUE(Visible(claimed.tickMark));
  EXPECT_FALSE(claimed.rewardValue->object().active());
  EXPECT_FALSE(Visible(claimed.claimButton));

  // Medals are padded to two digits, so the 3 paid for a raw 5 read "03".
  EXPECT_EQ(Row("5_k_totalHeadKills_5").rewardValue->text, "+ 03");
  EXPECT_EQ(Row("5_k_weaponMP5Kills_25").description->text, "MP-5 [25] Kills");
  // The number shown is the distance, which is part of the kind k_longest_30; the goal itself is
  // 1.
  EXPECT_EQ(Row("5_k_longest_30_1").description->text, "Distance Shot 30(meters)");
}

// Paid with the claim, and shown on the balance once the medals have flown there.
TEST_F(AchievementsUITest, AClaimPaysItsMedalsOnceAndTheBalanceShowsThemASecondLater) {
  ShowScreen();
  const int before = Medals();
  EXPECT_EQ(MedalLabel(), std::to_string(before));
  IndividualAchievement& row = Row("25_k_mission_15");
  ASSERT_TRUE(hand().Tap(*row.claimButton));
  EXPECT_EQ(prefs::GetInt("ACHIEVEMENT_CLAIMED_25_k_mission_15"), 1);
  EXPECT_TRUE(row.achievement->claimed);
  EXPECT_TRUE(Visible(row.completedButton));
  EXPECT_FALSE(Visible(row.claimButton));
  // The stored balance rises within the tap, while the label keeps the old figure until the medals
  // arrive. The payment therefore does not depend on the animation running to its end.
  EXPECT_EQ(prefs::GetInt(keys::kTotalMedals), before + 16);
  EXPECT_EQ(MedalLabel(), std::to_string(before));
  StepFor(1.1f);
  EXPECT_EQ(Medals(), before + 16);
  EXPECT_EQ(MedalLabel(), std::to_string(before + 16));
  // The row stays where it was; pressing its place again pays nothing.
  row.ClaimReward();
  // Long enough for a second payout to land, had the repeated claim started one.
  StepFor(2.0f);
  EXPECT_EQ(Medals(), before + 16);
}

TEST_F(AchievementsUITest, TwoClaimsWithinASecondPayBothRewards) {
  ShowScreen();
  const int before = Medals();
  const int waiting = AchievementsManager::GetInstance().GetUnclaimedMedals();
  ASSERT_TRUE(hand().Tap(*Row("10_k_mission_5").claimButton));
  StepFor(0.3f);
  // Tapped 0.3 seconds after the first claim, while that one is still on its way. If the screen
  // kept just one pending reward, the second would replace the first and 6 of the 22 medals would
  // be lost.
  ASSERT_TRUE(hand().Tap(*Row("25_k_mission_15").claimButton));
  StepFor(3.0f);
  EXPECT_EQ(Medals(), before + 6 + 16);
  EXPECT_EQ(AchievementsManager::GetInstance().GetUnclaimedMedals(), waiting - 6 - 16);
}

TEST_F(AchievementsUITest, WithoutARewardPopupTheClaimPaysAtOnce) {
  ShowScreen(false);
  const int before = Medals();
  ASSERT_TRUE(hand().Tap(*Row("10_k_mission_5").claimButton));
  EXPECT_EQ(Medals(), before + 6);
  // Waits out the second that the popup would have taken, to show that no delayed payment follows
  // the immediate one.
  StepFor(1.1f);
  EXPECT_EQ(Medals(), before + 6);
  EXPECT_EQ(MedalLabel(), std::to_string(before + 6));
}

TEST_F(AchievementsUITest, BackReturnsToTheMainPanelWithTheBadgeUpToDate) {
  ShowScreen();
  EXPECT_FALSE(Shown("MainPanel"));
  ASSERT_TRUE(hand().Tap(*Row("20_k_mission_10").claimButton));
  ASSERT_TRUE(hand().Tap("Achievements/Back"));
  EXPECT_FALSE(Shown("Achievements"));
  EXPECT_TRUE(Shown("MainPanel"));
  // The badge shows the medals still unclaimed, padded to two digits, so it must take in the claim
  // made just before leaving.
  EXPECT_EQ(GUIManager::instance->questsText->text,
            fmt::format("{:02}", AchievementsManager::GetInstance().unclaimedMedals));
}

TEST_F(AchievementsUITest, ShowingTheScreenAgainFollowsTheLanguage) {
  ShowScreen();
  const std::size_t rows = screen().allUIAchievements.size();
  ASSERT_TRUE(hand().Tap("Achievements/Back"));
  // The language changes while the screen is closed, so its texts have to be made anew when it is
  // shown.
  localization::SetLanguage("French");
  GUIManager::instance->ShowAchievements();
  Step();
  // Opening the screen a second time must not add a second set of rows.
  EXPECT_EQ(screen().allUIAchievements.size(), rows);
  EXPECT_EQ(Row("25_k_mission_15").description->text, "Terminez la mission 15");
  EXPECT_EQ(Row("5_k_weaponMP5Kills_25").description->text, "MP-5 [25] éliminations");
}

}  // namespace
}  // namespace game
