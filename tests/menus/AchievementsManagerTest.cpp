/*
 * Checks how kills, long shots and play time raise stored counters, and how those counters become
 * completed goals, waiting medals and claims. Tests that need a starting state write it to prefs
 * first and then call Reloaded(), which makes the shared manager build its goals from the store.
 * They then act through the manager's update methods and read the outcome from the store with
 * Counter and from the live goals with Find. The last test holds the shipped list itself to the
 * rules the code relies on.
 */
#include <set>

#include "engine/storage/Plist.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "menus/achievements/AchievementKinds.h"
#include "menus/achievements/AchievementsManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "support/EngineTest.h"

namespace game::Achievements {
namespace {

class AchievementsManagerTest : public EngineTest {
 protected:
  AchievementsManagerTest() { AnalyticsManager::GetInstance().showTestLogs = true; }

  /// As at the next start, with what the store holds now.
  static AchievementsManager& Reloaded() {
    AchievementsManager& manager = AchievementsManager::GetInstance();
    manager.LoadAll();
    manager.LoadAchievements();
    return manager;
  }
  // Returns a reference into the manager's own list, so a test can hold it across updates and see
  // the goal change in place. An id joins the raw reward, the kind and the goal, as in
  // "5_k_totalKills_10". An unknown id throws, which fails the test at the look-up.
  static Achievement& Find(std::string_view id) {
    for (AchievementsManager::Group& group : AchievementsManager::GetInstance().allAchievements) {
      for (Achievement& achievement : group.achievements) {
        if (achievement.id == id) return achievement;
      }
    }
    throw std::runtime_error("no achievement " + std::string(id));
  }
  static int Counter(std::string_view name) {
    // A counter that was never stored gives -1, which tells it apart from one stored as 0.
    return prefs::GetInt(fmt::format("ACHIEVEMENT_DB_{}", name), -1);
  }
};

TEST_F(AchievementsManagerTest, ARewardIsSixTenthsRoundedUpInSinglePrecision) {
  // The float nearest to 0.6 lies slightly above it. 25 * 0.6f therefore lands on the next float
  // after 15 and rounds up to 16, while 20 * 0.6f falls back to exactly 12. 45, 50 and 100 gain a
  // medal in the same way. Working in double would give 15 for 25 and so change what is paid.
  const std::pair<int, int> cases[] = {{5, 3},   {10, 6},  {15, 9},  {20, 12}, {25, 16},
                                       {30, 18}, {40, 24}, {45, 28}, {50, 31}, {100, 61}};
  for (const auto& [raw, medals] : cases) {
    const Achievement achievement("k_totalKills", raw, "100000");
    EXPECT_EQ(achievement.reward, medals) << raw;
    EXPECT_EQ(achievement.id, fmt::format("{}_k_totalKills_100000", raw));
  }
  // A goal of 0 cannot be measured as count / goal, so it must come out as complete with a full
  // bar.
  const Achievement nothingToDo("k_totalKills", 5, "0");
  EXPECT_TRUE(nothingToDo.completed);
  EXPECT_EQ(nothingToDo.progress, 1.0f);
}

TEST_F(AchievementsManagerTest, AKillThatReachesAGoalCompletesItOnce) {
  prefs::SetInt("ACHIEVEMENT_DB_totalKills", 9);
  AchievementsManager& manager = Reloaded();
  Achievement& tenKills = Find("5_k_totalKills_10");
  EXPECT_FALSE(tenKills.completed);
  // 9 kills of 10.
  EXPECT_FLOAT_EQ(tenKills.progress, 0.9f);

  manager.UpdateTotalKills();
  EXPECT_EQ(Counter("totalKills"), 10);
  EXPECT_TRUE(tenKills.completed);
  EXPECT_EQ(manager.completedAchievements, 1);
  // The raw reward of 5 pays 3 medals.
  EXPECT_EQ(manager.GetUnclaimedMedals(), 3);
  EXPECT_EQ(manager.GetUnclaimedAchievements(), 1);
  EXPECT_TRUE(Logged("AchievementUnlocked = Kill 10 Enemies"));

  // An eleventh kill goes past the goal: the progress rises to 11 / 10 = 1.1, as it is not capped
  // at 1, but the goal must not be tallied a second time.
  manager.UpdateTotalKills();
  EXPECT_EQ(manager.completedAchievements, 1);
  EXPECT_EQ(manager.GetUnclaimedMedals(), 3);
  EXPECT_FLOAT_EQ(tenKills.progress, 1.1f);

  tenKills.Claim();
  // The claim is stored under the goal's full id, so changing a raw reward or goal in the list
  // would part players from the claims they have made.
  EXPECT_EQ(prefs::GetInt("ACHIEVEMENT_CLAIMED_5_k_totalKills_10"), 1);
  EXPECT_EQ(manager.GetUnclaimedMedals(), 0);
  EXPECT_EQ(manager.GetUnclaimedAchievements(), 0);
  EXPECT_TRUE(Logged("AchievementClaimed = Kill 10 Enemies"));
}

TEST_F(AchievementsManagerTest, TheTalliesAreRebuiltFromTheStoreAtTheNextStart) {
  prefs::SetInt("ACHIEVEMENT_DB_totalKills", 60);
  prefs::SetInt("ACHIEVEMENT_CLAIMED_5_k_totalKills_10", 1);
  // Claimed once, though the count now lies below it.
  prefs::SetInt("ACHIEVEMENT_CLAIMED_20_k_totalKills_100", 1);
  const AchievementsManager& manager = Reloaded();
  // 60 kills complete two goals. One of them is claimed, which leaves the other's 6 medals
  // waiting. The claimed tally is also 2, because the stored claim on the goal of 100 counts
  // although 60 kills do not complete it.
  EXPECT_EQ(manager.completedAchievements, 2);
  EXPECT_EQ(manager.claimedUchievement, 2);
  EXPECT_EQ(manager.GetUnclaimedMedals(), 6);
  EXPECT_TRUE(Find("20_k_totalKills_100").claimed);
  EXPECT_FALSE(Find("20_k_totalKills_100").completed);
}

TEST_F(AchievementsManagerTest, ALongShotCountsForEveryDistanceItReaches) {
  // The counters stand for 30, 40 and so on up to 110, and a distance that equals one reaches it.
  // A shot of 65 raises those for 30, 40, 50 and 60, which makes 4.
  const std::pair<float, int> cases[] = {{29.9f, 0}, {30.0f, 1}, {65.0f, 4}, {110.0f, 9}};
  // Adds up over the shots, since the counters are not reset between them: the one for 30 ends at
  // 3, the one for 110 at 1.
  int raised[9] = {};
  for (const auto& [distance, reached] : cases) {
    AchievementsManager::GetInstance().UpdateLongestDistanceShot(distance);
    for (int i = 0; i < 9; ++i) {
      if (i < reached) ++raised[i];
      // After the first shot, which reaches nothing, each counter must read 0 and not the -1 of a
      // missing key, so the zeros have to be in the store by then.
      EXPECT_EQ(Counter(fmt::format("k_longest_{}", 30 + 10 * i)), raised[i]) << distance;
    }
  }
  EXPECT_TRUE(Find("40_k_longest_110_1").completed);
}

TEST_F(AchievementsManagerTest, AKillCountsForTheWeaponInHand) {
  // A counter's name may differ from its gun's: AK47_2 counts under weaponUzi_CO2Kills. These are
  // keys in the store, so renaming one would cut off the kills already kept under it.
  const std::pair<AllGuns, std::string_view> cases[] = {
      {AllGuns::M1911, "weaponM1911Kills"},
      {AllGuns::Shotgun, "weaponShotgunKills"},
      {AllGuns::Mp5, "weaponMP5Kills"},
      {AllGuns::AK47, "weaponAK47Kills"},
      {AllGuns::M4, "weaponM4Kills"},
      {AllGuns::Sniper, "weaponSniperRifleKills"},
      {AllGuns::AK47_2, "weaponUzi_CO2Kills"},
      {AllGuns::Sniper_1, "weaponSniperRifle_1Kills"},
      {AllGuns::Shotgun_1, "weaponSWAT_ShotgunKills"},
      {AllGuns::M4_3, "weaponFNP_90Kills"},
      {AllGuns::Sniper_2, "weaponDRS_50_Kills"}};
  AchievementsManager& manager = AchievementsManager::GetInstance();
  for (const auto& [gun, counter] : cases) {
    GameState::GetInstance().currentWeapon = gun;
    manager.UpdateWeaponKills();
    EXPECT_EQ(Counter(counter), 1) << counter;
  }
  // These guns have no counter. Their kills must leave the others at 1, though the weapon in hand
  // is still logged.
  for (const AllGuns gun : {AllGuns::Knife, AllGuns::Katana, AllGuns::M4_1, AllGuns::M1911S}) {
    GameState::GetInstance().currentWeapon = gun;
    manager.UpdateWeaponKills();
  }
  for (const auto& [gun, counter] : cases) EXPECT_EQ(Counter(counter), 1) << counter;
  EXPECT_TRUE(Logged("Current Weapon Achievement = Katana"));
}

TEST_F(AchievementsManagerTest, PlayTimeIsKeptUntilTheMissionEndsAndCountsWholeMinutes) {
  AchievementsManager& manager = AchievementsManager::GetInstance();
  manager.UpdateTime(119.9f);
  // The fallback of -1 comes back, so nothing has been written yet; UpdateTimeAchievement does the
  // writing.
  EXPECT_EQ(prefs::GetFloat("ACHIEVEMENT_DB_totalTimePlayed", -1.0f), -1.0f);
  manager.UpdateTimeAchievement();
  EXPECT_FLOAT_EQ(prefs::GetFloat("ACHIEVEMENT_DB_totalTimePlayed"), 119.9f);
  // 119.9 seconds are 1.998 minutes, cut down to 1 rather than rounded to 2.
  EXPECT_EQ(manager.GetAchievementProgressCurrentValue("k_totalTimePlayed"), 1);
  EXPECT_EQ(manager.GetAchievementProgressCurrentValue("k_unknown"), 0);
}

TEST_F(AchievementsManagerTest, TheShippedListHasOneGroupForEachKindAndSoundGoals) {
  const Value table = plist::Load("Plists/Achievements");
  const std::vector<Value>& groups = table["Achievements"]["AllAchievements"].items();
  std::set<std::string> kinds;
  for (const Value& group : groups) {
    const std::string type = group["type"].Text();
    SCOPED_TRACE(type);
    EXPECT_TRUE(kinds.insert(type).second);
    EXPECT_TRUE(FindType(type).has_value());
    const std::vector<Value>& rewards = group["rewards"].items();
    const std::vector<Value>& conditions = group["conditions"].items();
    // Stops the test here if there are fewer conditions than rewards, because the loop below runs
    // over the rewards and uses the same index for both.
    ASSERT_GE(conditions.size(), rewards.size());
    EXPECT_FALSE(rewards.empty());
    std::set<std::pair<int, int>> goals;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      ASSERT_TRUE(rewards[i].AsInt() && conditions[i].AsInt());
      EXPECT_GE(*conditions[i].AsInt(), 1);
      EXPECT_GE(*rewards[i].AsInt(), 1);
      // Two equal pairs within a kind would produce the same id, and claiming one would then mark
      // the other as claimed too.
      EXPECT_TRUE(goals.insert({*rewards[i].AsInt(), *conditions[i].AsInt()}).second);
    }
  }
  EXPECT_EQ(std::ssize(kinds), AchievementsManager::kTypeCount);
  for (const AchievementsManager::Group& group : Reloaded().allAchievements) {
    for (const Achievement& achievement : group.achievements) {
      EXPECT_FALSE(achievement.text.empty()) << achievement.id;
    }
  }
}

}  // namespace
}  // namespace game::Achievements
