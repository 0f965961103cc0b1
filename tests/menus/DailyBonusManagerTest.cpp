/*
 * Drives the daily bonus calendar through the real menu. A test first stores claim dates and the
 * number of days claimed, then opens the menu, lets time run until the calendar has checked them,
 * and taps. Results are read from the tiles, the medals and the stored values. Dates are counted
 * from kToday, and the stored data must be in place before the check because the offer is worked
 * out from it. The second fixture adds the services, so that a video can pay the second claim of a
 * day.
 */
#include "engine/services/LocalAds.h"
#include "engine/ui/Frame.h"
#include "engine/ui/controls/ScrollView.h"
#include "menus/MenuFixture.h"
#include "menus/bonus/DailyBonus.h"
#include "menus/bonus/DailyBonusManager.h"

namespace game {
namespace {

using State = DailyBonus::ClaimState;

class DailyBonusManagerTest : public MenuFixture {
 protected:
  // The calendar stays away while this key is 0, so it is set here for every test that does not
  // clear it again.
  explicit DailyBonusManagerTest(bool withServices = false) : MenuFixture(withServices) {
    prefs::SetInt(keys::kFirstPlay, 1);
  }

  // Splits a date over three integer keys. Prefix "Bonus" with suffix "Extra" writes
  // BonusYearExtra, BonusMonthExtra and BonusDayExtra, the same keys that Stored("Extra") reads
  // back.
  static void StoreDate(std::string_view prefix, const DateTime& date, std::string_view suffix) {
    prefs::SetInt(fmt::format("{}Year{}", prefix, suffix), date.year);
    prefs::SetInt(fmt::format("{}Month{}", prefix, suffix), date.month);
    prefs::SetInt(fmt::format("{}Day{}", prefix, suffix), date.day);
  }
  /// Days before today of the last normal and second claims, and the last day claimed.
  static void Claimed(int normalDaysAgo, int secondDaysAgo, int dailyClaim) {
    // The sign is turned, so a negative count of days ago gives a date in the future: -3 stores
    // the day three days after today.
    StoreDate("Bonus", kToday.PlusDays(-normalDaysAgo), "");
    StoreDate("Bonus", kToday.PlusDays(-secondDaysAgo), "Extra");
    prefs::SetInt("DailyClaim", dailyClaim);
  }

  /// Until the calendar has made its check.
  void StartMenu() {
    OpenMenu();
    // The delay is read from the live manager, so the menu must be open first. The extra 0.1 s
    // carries the clock past the moment of the check.
    StepFor(DailyBonusManager::GetInstance()->showTimer + 0.1f);
  }

  static DailyBonusManager& bonus() { return *DailyBonusManager::GetInstance(); }
  // Days count from 1 and the list from 0, so day 1 is entry 0. The day must lie between 1 and
  // kDays.
  static State StateOf(int day) { return bonus()._dailyBonuses[day - 1]->_claimState; }
  /// The tiles as the player sees them: c claimed, r ready, . ahead.
  static std::string Tiles() {
    std::string tiles;
    for (int day = 1; day <= DailyBonusManager::kDays; ++day) {
      tiles += StateOf(day) == State::claimed        ? 'c'
               : StateOf(day) == State::readyToclaim ? 'r'
                                                     : '.';
    }
    return tiles;
  }
  static int DailyClaim() { return prefs::GetInt("DailyClaim"); }
  static DateTime Stored(std::string_view suffix) {
    return {prefs::GetInt(fmt::format("BonusYear{}", suffix)),
            prefs::GetInt(fmt::format("BonusMonth{}", suffix)),
            prefs::GetInt(fmt::format("BonusDay{}", suffix))};
  }
};

TEST_F(DailyBonusManagerTest, StaysAwayUntilTheFirstMissionCardIsTapped) {
  // Undoes what the fixture's constructor stored, before the menu opens and reads it.
  prefs::SetInt(keys::kFirstPlay, 0);
  StartMenu();
  EXPECT_FALSE(Shown("DailyBonusMenu"));
  EXPECT_FALSE(Shown("MainPanel/DailyBonus"));
  EXPECT_TRUE(Logged("FirstPlay: 0"));
}

TEST_F(DailyBonusManagerTest, TheFirstCheckOffersDayOneAndItsClaimPaysFiveMedals) {
  OpenMenu();
  // The two waits bracket the check: nothing shows after 1.9 s, and the calendar is open by 2.1 s.
  StepFor(1.9f);
  EXPECT_FALSE(Shown("DailyBonusMenu"));
  StepFor(0.2f);
  ASSERT_TRUE(Shown("DailyBonusMenu"));
  EXPECT_TRUE(Shown("MainPanel/DailyBonus"));
  EXPECT_EQ(Tiles(), "r.........");
  EXPECT_TRUE(Shown("RegularText"));

  const int before = Medals();
  ASSERT_TRUE(hand().Tap("DailyBonusMenu/Claim"));
  EXPECT_EQ(Medals(), before + 5);
  EXPECT_EQ(DailyClaim(), 1);
  EXPECT_EQ(Stored(""), kToday);
  // The second claim is offered at once, under the claim's overlay.
  EXPECT_EQ(Tiles(), "cr........");
  EXPECT_FALSE(Shown("DailyBonusMenu/Claim"));
  // The overlay covers the second claim for a while. Its button must not take a tap at 0.2 s but
  // must at 3.2 s, once the overlay is gone.
  StepFor(0.2f);
  EXPECT_TRUE(Shown("ClaimOverlay"));
  EXPECT_TRUE(Shown("Day1/Claimed"));
  EXPECT_FALSE(Hand::CanTap("ClaimAgain"));
  StepFor(3.0f);
  EXPECT_FALSE(Shown("ClaimOverlay"));
  EXPECT_FALSE(Shown("Day1/Claimed"));
  EXPECT_TRUE(Hand::CanTap("ClaimAgain"));
  EXPECT_TRUE(Shown("AdText"));

  ASSERT_TRUE(hand().Tap("DailyBonusMenu/Close"));
  EXPECT_FALSE(Shown("DailyBonusMenu"));
  ASSERT_TRUE(hand().Tap("MainPanel/DailyBonus"));
  EXPECT_TRUE(Shown("DailyBonusMenu"));
}

TEST_F(DailyBonusManagerTest, EachDayOfARunPaysItsOwnReward) {
  const std::string m43 = NameOf(AllGuns::M4_3);
  const std::string ak = NameOf(AllGuns::AK47_2);
  // Both guns get a level before they are owned, so the table can tell a gun that gains a level
  // with its purchase from one that keeps it.
  prefs::SetInt(keys::WeaponLevel(m43), 2);
  prefs::SetInt(keys::WeaponLevel(ak), 3);
  prefs::SetInt(keys::kGrenades, 1);
  prefs::SetInt(keys::kHasArmor, 1);
  struct Case {
    int day;
    int medals, grenades, armor;
    int m43Owned, m43Level, akOwned;
  };
  // Medals are what that day alone pays, while the other columns are running totals, because the
  // preferences carry over from case to case. Grenades go from 1 to 3 on day 2, armor from 1 to 4
  // on day 3, and on day 5 the first gun becomes owned and rises from level 2 to 3. The order of
  // the rows therefore matters.
  const Case cases[] = {
      {2, 0, 3, 1, 0, 2, 0},  {3, 0, 3, 4, 0, 2, 0},  {4, 10, 3, 4, 0, 2, 0},
      {5, 0, 3, 4, 1, 3, 0},  {6, 12, 3, 4, 1, 3, 0}, {7, 15, 3, 4, 1, 3, 0},
      {8, 20, 3, 4, 1, 3, 0}, {9, 25, 3, 4, 1, 3, 0}, {10, 0, 3, 4, 1, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    // No second claim today, so none of them pays twice.
    Claimed(1, 0, c.day - 1);
    StartMenu();
    ASSERT_EQ(bonus().day, c.day);
    const int before = Medals();
    ASSERT_TRUE(hand().Tap("DailyBonusMenu/Claim"));
    EXPECT_EQ(Medals() - before, c.medals);
    EXPECT_EQ(prefs::GetInt(keys::kGrenades), c.grenades);
    EXPECT_EQ(prefs::GetInt(keys::kHasArmor), c.armor);
    EXPECT_EQ(prefs::GetInt(keys::WeaponPurchased(m43)), c.m43Owned);
    EXPECT_EQ(prefs::GetInt(keys::WeaponLevel(m43)), c.m43Level);
    EXPECT_EQ(prefs::GetInt(keys::WeaponPurchased(ak)), c.akOwned);
    // The second gun starts at level 3 and stays there, even on day 10 when it becomes owned.
    EXPECT_EQ(prefs::GetInt(keys::WeaponLevel(ak)), 3);
    EXPECT_EQ(DailyClaim(), c.day);
  }
}

TEST_F(DailyBonusManagerTest, TheDayOnOfferFollowsTheDaysSinceTheLastClaim) {
  struct Case {
    int normalDaysAgo;
    int dailyClaim;
    int offered;
    int storedClaim;  ///< Right after the check.
  };
  const Case cases[] = {
      {1, 3, 4, 3},                  // the next day
      {2, 6, 1, 0},                  // a day missed
      {1, 10, 1, 0},                 // the day after day 10
      {9, 0, 1, 0},  {1, -5, 1, 0},  // a day that cannot be: the calendar starts over
  };
  for (const Case& c : cases) {
    // Packs both inputs into one number for the failure message: one day ago with 3 claimed gives
    // 103, nine days ago with 0 gives 900.
    SCOPED_TRACE(c.normalDaysAgo * 100 + c.dailyClaim);
    Claimed(c.normalDaysAgo, 0, c.dailyClaim);
    StartMenu();
    EXPECT_TRUE(Shown("DailyBonusMenu"));
    EXPECT_EQ(bonus().day, c.offered);
    EXPECT_EQ(StateOf(c.offered), State::readyToclaim);
    EXPECT_EQ(DailyClaim(), c.storedClaim);
  }
}

TEST_F(DailyBonusManagerTest, AClaimAlreadyMadeTodayOrInTheFutureOpensNothing) {
  // 0 is a claim made today and -3 one dated three days ahead. Neither may offer a claim or reset
  // the count.
  for (const int daysAgo : {0, -3}) {
    Claimed(daysAgo, daysAgo, 4);
    StartMenu();
    EXPECT_FALSE(Shown("DailyBonusMenu"));
    EXPECT_TRUE(Shown("MainPanel/DailyBonus"));
    EXPECT_EQ(Tiles(), "cccc......");
    EXPECT_EQ(DailyClaim(), 4);
    ASSERT_TRUE(hand().Tap("MainPanel/DailyBonus"));
    EXPECT_FALSE(Shown("DailyBonusMenu/Claim"));
    EXPECT_FALSE(Shown("ClaimAgain"));
    EXPECT_TRUE(Shown("ComebackText"));
  }
}

TEST_F(DailyBonusManagerTest, AnImpossibleStoredDateCountsAsNoClaim) {
  Claimed(1, 1, 4);
  // Each stored date is spoiled in one field, since there is no month 13 and no day 0. The count
  // of 4 then no longer holds and falls to 0, so day 1 is on offer.
  prefs::SetInt("BonusMonth", 13);
  prefs::SetInt("BonusDayExtra", 0);
  StartMenu();
  EXPECT_EQ(Tiles(), "r.........");
  EXPECT_EQ(DailyClaim(), 0);
  ASSERT_TRUE(hand().Tap("DailyBonusMenu/Claim"));
  EXPECT_EQ(Stored(""), kToday);
  EXPECT_EQ(bonus().day, 2);
}

TEST_F(DailyBonusManagerTest, TheStripBringsTheOfferedDayIntoView) {
  Claimed(1, 0, 5);
  OpenMenu();
  Step();
  // A reference to the live strip, so its position can be read before and after the scroll. Moving
  // left lowers x, which makes the start minus the end positive.
  const Frame& strip = *bonus().scroller->content;
  const float before = strip.position.x;
  StepFor(2.1f);
  EXPECT_FLOAT_EQ(before - strip.position.x, 972.0f);
  EXPECT_TRUE(Hand::CanTap("Day6"));
  EXPECT_FALSE(Hand::CanTap("Day1"));
}

TEST_F(DailyBonusManagerTest, ASecondClaimRefusedByTheDateNeverShowsItsButton) {
  // The last second claim was made today: the normal claim is the only one.
  Claimed(1, 0, 2);
  StartMenu();
  ASSERT_TRUE(hand().Tap("DailyBonusMenu/Claim"));
  EXPECT_TRUE(Shown("ComebackText"));
  StepFor(3.5f);
  EXPECT_FALSE(Shown("ClaimOverlay"));
  EXPECT_FALSE(Shown("ClaimAgain"));
  EXPECT_FALSE(Shown("AdText"));
  EXPECT_TRUE(Shown("ComebackText"));

  const int before = Medals();
  // Calls the payout directly, without a video. It must refuse by itself and not rely on the
  // hidden button: the count stays at 3, which is the stored 2 plus the normal claim.
  bonus().ClaimBonusFromAd();
  EXPECT_EQ(Medals(), before);
  EXPECT_EQ(DailyClaim(), 3);
}

TEST_F(DailyBonusManagerTest, AfterDayTenNoEleventhDayIsOffered) {
  // The last second claim lies two days back, so its date does not forbid another today. What
  // refuses it is the end of the calendar.
  Claimed(1, 2, 9);
  StartMenu();
  ASSERT_TRUE(hand().Tap("DailyBonusMenu/Claim"));
  EXPECT_EQ(Tiles(), "cccccccccc");
  EXPECT_FALSE(Shown("ClaimAgain"));
  EXPECT_TRUE(Shown("ComebackText"));
  StepFor(3.5f);
  EXPECT_FALSE(Shown("ClaimAgain"));

  const int before = Medals();
  bonus().ClaimBonusFromAd();
  EXPECT_EQ(Medals(), before);
  EXPECT_EQ(DailyClaim(), 10);
  // A refused second claim must leave its date alone as well, or it would count as made today.
  EXPECT_EQ(Stored("Extra"), kToday.PlusDays(-2));
}

TEST_F(DailyBonusManagerTest, OnTheDayAfterASecondClaimDaySevenStartsTheCalendarOver) {
  // The second claim was made yesterday, and here claiming day 7 sets the count to 0. In the
  // reward table above, where the second claim was made today, the same day leaves it at 7.
  Claimed(1, 1, 6);
  StartMenu();
  ASSERT_TRUE(hand().Tap("DailyBonusMenu/Claim"));
  EXPECT_EQ(DailyClaim(), 0);
  EXPECT_EQ(bonus().day, 1);
  EXPECT_EQ(Tiles(), "r.........");
}

class DailyBonusAdTest : public DailyBonusManagerTest {
 protected:
  /// The player first closes the app-open ad that follows the start.
  DailyBonusAdTest() : DailyBonusManagerTest(true) {
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(StepUntil([] { return localAds::Showing().has_value(); }));
    EXPECT_TRUE(hand().Tap("CloseAd"));
    Step(2);
  }
};

TEST_F(DailyBonusAdTest, TheVideoPaysTheNextDayOnceAndTheCalendarGoesOnFromIt) {
  // Two days are claimed, so the button pays day 3 and the video day 4. Both earlier claims date
  // from yesterday, which leaves both open today.
  Claimed(1, 1, 2);
  StartMenu();
  ASSERT_TRUE(hand().Tap("DailyBonusMenu/Claim"));
  EXPECT_EQ(bonus().day, 4);
  StepFor(3.5f);
  // Taken after day 3 was paid, so the difference below holds the video's reward alone, the 10
  // medals of day 4.
  const int before = Medals();
  ASSERT_TRUE(hand().Tap("ClaimAgain"));
  // Waits for the count to change and not for a fixed time, with 60 s as the limit for the video
  // to play and report.
  ASSERT_TRUE(StepUntil([] { return DailyClaim() == 4; }, 60.0f));
  EXPECT_EQ(Medals(), before + 10);
  EXPECT_EQ(Stored("Extra"), kToday);
  EXPECT_FALSE(Shown("ClaimAgain"));
  StepFor(3.5f);
  EXPECT_FALSE(Shown("DailyBonusMenu"));

  // A late second report of the same video pays nothing more.
  bonus().ClaimBonusFromAd();
  EXPECT_EQ(Medals(), before + 10);

  // On the next day the offer goes on from the video's day 4 to day 5, not from the day 3 that the
  // button paid.
  calendar::Set(kToday.PlusDays(1));
  StartMenu();
  EXPECT_EQ(bonus().day, 5);
}

}  // namespace
}  // namespace game
