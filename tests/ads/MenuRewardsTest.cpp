/*
 * Checks that rewarded videos in the menu pay once, in full and only when watched to the end.
 * Start sets up the local ad networks, the managers and a menu screen; tests then tap buttons or
 * call the ads facade, and step the engine until an ad shows or closes. Payment is read from the
 * statistics in memory, from the stored preferences, or from both. The last fixture leaves out
 * Start to try the ads code with parts of the scene absent.
 */
#include <array>

#include "ads/AdsManager_QMX.h"
#include "ads/offers/AdButton.h"
#include "ads/offers/AdButtonScheduling.h"
#include "ads/rewards/AdRewardPopup.h"
#include "ads/rewards/WatchVideoRewardsManager.h"
#include "content/screens/ads/AdScreens.h"
#include "content/screens/startup/Managers.h"
#include "engine/core/Application.h"
#include "engine/services/LocalAds.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Hand.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "support/EngineTest.h"
#include "support/WholeOrNothing.h"

namespace game {
namespace {

using Format = FullScreenAd::Format;

/// A menu with the reward popup and the reward ladder, and the local networks in the state that a
/// test gives them before they start.
class MenuRewardsTest : public EngineTest {
 protected:
  // The networks get their state before the managers exist, since these start them. With withAds
  // false neither network has ads; with secondNetworkOnly the first stays empty and the second
  // serves.
  void Start(bool withAds = true, bool secondNetworkOnly = false) {
    localAds::FirstNetwork().hasAds = withAds && !secondNetworkOnly;
    localAds::SecondNetwork().hasAds = withAds;
    Instantiate(ManagersWithServicesPrefab());
    // The first network opens with an app-open ad, which has to be closed before the menu can be
    // used. Without ads there, waiting for it would fail the test.
    if (localAds::FirstNetwork().hasAds) {
      EXPECT_TRUE(StepUntil([] { return localAds::Showing() == Format::AppOpen; }));
      EXPECT_TRUE(hand.Tap("CloseAd"));
    }
    Open([this] {
      Object& screen = kit::AddScreen("MenuScreen");
      ladderScreen = AddRewardLadder(screen);
      AddOfferButton(screen, "MoreCash", kit::Center({}, {300, 80}), AdRewardType::IAP_cash);
      BuildRewardPopup();
    });
    // Long enough for every first load to have come back.
    StepFor(0.5f);
  }

  // These accessors dereference their singletons unchecked, so they may be used only once Start
  // has built the scene.
  static AdsManager_QMX& ads() { return *AdsManager_QMX::_instance; }
  static AdRewardPopup& popup() { return *AdRewardPopup::instance; }
  static WatchVideoRewardsManager& ladder() { return *WatchVideoRewardsManager::instance; }
  static int Medals() { return GameStatisticsManager::instance->totalMedals; }
  static int Cash() { return GameStatisticsManager::instance->totalCash; }
  // Reads the saved value, where Medals reads the one in memory; a grant that was not saved shows
  // as a difference between the two.
  static int StoredMedals() { return prefs::GetInt("StatstotalMedals"); }
  static bool Spinning() { return ladder().LoadingAdGO->activeSelf(); }

  void OpenLadder() {
    ladderScreen->SetActive(true);
    Step(2);
  }

  /// Sits through a rewarded video to its end.
  void Watch() {
    // A failed ASSERT leaves this helper alone and not the test that called it, so the checks
    // after the call still run.
    ASSERT_TRUE(StepUntil([] { return localAds::Showing() == Format::Rewarded; }));
    // The limit has to be longer than the local video.
    ASSERT_TRUE(StepUntil([] { return !localAds::Showing(); }, 8.0f));
    Step(2);
  }

  Hand hand{[this] { Step(); }};
  Handle<Object> ladderScreen;
};

// The claim pays its medals with the claim; the popup only shows them fly, however often its
// animation starts again.
TEST_F(MenuRewardsTest, TheClaimAnimationPaysNothingItself) {
  Start();
  const int before = Medals();
  popup().ShowAchievementReward(AdRewardType::IAP_medals, 5);
  EXPECT_TRUE(popup().claimAnimatorObject->activeSelf());
  StepFor(0.5f);
  // Starts the flight a second time, as a restarted animation would.
  StartMedalFlyAway(popup().claimAnimatorObject->AddChild("Medal"));
  StepFor(2.0f);
  EXPECT_FALSE(popup().claimAnimatorObject->activeSelf());
  // Leaving the screen and going to the background give a payment that was held back its chance to
  // appear before the totals are compared.
  Open([] { kit::AddScreen("Elsewhere"); });
  app::SetInBackground(true);
  Step();
  app::SetInBackground(false);
  EXPECT_EQ(Medals(), before);
  EXPECT_EQ(StoredMedals(), before);
}

// Killed after each row and each commit of the grant, the store holds the whole reward or none.
TEST_F(MenuRewardsTest, AVideosRewardIsSavedWholeWithWhatItMovesOn) {
  Start();
  OpenLadder();
  const int medals = StoredMedals();
  const KillReport step = ExpectWholeOrNothing(dataFolder(), [this] {
    hand.Tap("Step1/Watch");
    Watch();
  });
  // The report holds stored values as text, so numbers are compared as strings.
  EXPECT_EQ(step.after.at("RewardVideosWatched"), "1");
  EXPECT_EQ(step.after.at("StatstotalMedals"), std::to_string(medals + 2));

  // A skin grant writes two rows, bought and worn, so a kill between them must not leave one
  // without the other.
  const KillReport skin = ExpectWholeOrNothing(dataFolder(), [this] {
    ads().ShowRewardedAd(AdRewardType::AK47, 0);
    Watch();
  });
  EXPECT_EQ(skin.after.at("SkinPurchasedAK47"), "1");
  EXPECT_EQ(skin.after.at("isCustomSkinnedAK47"), "1");
}

TEST_F(MenuRewardsTest, TheLadderPaysAVideoWatchedToItsEndAndMovesOn) {
  Start();
  OpenLadder();
  EXPECT_EQ(ladder().VideosWatchedCountText->text, "00");
  EXPECT_EQ(ladder().VideosAdsLeftCountText->text, "0/5");
  const int before = Medals();
  ASSERT_TRUE(hand.Tap("Step1/Watch"));
  EXPECT_TRUE(Spinning());
  Watch();
  EXPECT_FALSE(Spinning());
  EXPECT_EQ(Medals(), before + 2);
  EXPECT_EQ(prefs::GetInt("RewardVideosWatched"), 1);
  EXPECT_EQ(ladder().VideosAdsLeftCountText->text, "1/5");
  // Index 1 is the second step: paying the first step closes its button and opens the next.
  EXPECT_TRUE(ladder().rewardButtonsData[1].ParentButton->interactable);
  EXPECT_FALSE(ladder().rewardButtonsData[0].ParentButton->interactable);

  // Closed early: nothing is paid, and nothing is left spinning.
  const int grenades = prefs::GetInt(keys::kGrenades);
  // The second step would pay grenades, which is why their count is taken beforehand.
  ASSERT_TRUE(hand.Tap("Step2/Watch"));
  ASSERT_TRUE(StepUntil([] { return localAds::Showing().has_value(); }));
  ASSERT_TRUE(hand.Tap("CloseAd"));
  Step(3);
  EXPECT_FALSE(app::Held());
  EXPECT_FALSE(Spinning());
  EXPECT_EQ(prefs::GetInt("RewardVideosWatched"), 1);
  EXPECT_EQ(prefs::GetInt(keys::kGrenades), grenades);
}

// Each member by its name: its number, and the weapon and level that it gives.
TEST(RewardsEnumTest, TheLadderNumbersItsRewardsAndEachWeaponMemberGivesItsWeaponAtItsLevel) {
  using enum RewardsEnum;
  // The default of gives is empty, which stands for a reward that is no weapon.
  struct Member {
    RewardsEnum reward = None;
    int number = 0;
    std::optional<WeaponReward> gives;
  };
  const Member members[] = {{None, -1, {}},
                            {Medals, 0, {}},
                            {M1911S, 1, {{AllGuns::M1911S, 0}}},
                            {M1911SUpgrade3, 4, {{AllGuns::M1911S, 3}}},
                            {Sniper, 5, {{AllGuns::Sniper, 0}}},
                            {M4_3, 9, {{AllGuns::M4_3, 0}}},
                            {Shotgun, 13, {{AllGuns::Shotgun, 0}}},
                            {AK47, 17, {{AllGuns::AK47, 0}}},
                            {Sniper_1, 21, {{AllGuns::Sniper_1, 0}}},
                            {Sniper_1Upgrade2, 23, {{AllGuns::Sniper_1, 2}}},
                            {M4, 25, {{AllGuns::M4, 0}}},
                            {Shotgun_1, 29, {{AllGuns::Shotgun_1, 0}}},
                            {AK47_2, 33, {{AllGuns::AK47_2, 0}}},
                            {Sniper_2, 37, {{AllGuns::Sniper_2, 0}}},
                            {Sniper_2Upgrade3, 40, {{AllGuns::Sniper_2, 3}}},
                            {Gernade, 41, {}},
                            {Armor, 42, {}}};
  for (const Member& member : members) {
    // Adds the number to any failure message, since the loop runs the same checks for all rows.
    SCOPED_TRACE(member.number);
    EXPECT_EQ(static_cast<int>(member.reward), member.number);
    const std::optional<WeaponReward> gives = WeaponOf(member.reward);
    // Both sides are dereferenced below, so a mismatch has to end the test here.
    ASSERT_EQ(gives.has_value(), member.gives.has_value());
    if (!gives) continue;
    EXPECT_EQ(gives->weapon, member.gives->weapon);
    EXPECT_EQ(gives->upgrade, member.gives->upgrade);
    // Checks the way back as well: the weapon and level must lead to the same member.
    EXPECT_EQ(RewardFor(gives->weapon, gives->upgrade), member.reward);
  }
  EXPECT_FALSE(RewardFor(AllGuns::M1911)) << "not a gift of the ladder";
  // M4 is 25 and its levels reach 28. Level 4 would land on 29, which is Shotgun_1, so it must
  // give nothing.
  EXPECT_FALSE(RewardFor(AllGuns::M4, 4));
}

TEST_F(MenuRewardsTest, TheLaddersStepsAreItsRewardsAndEachPaysOnlyWhatItNames) {
  Start();
  OpenLadder();
  // A reference, so the assignments further down change the ladder's own steps.
  auto& steps = ladder().RewardRefills[0].rewardButtonDetails;
  std::array<int, WatchVideoRewardsManager::kSteps> numbers{};
  for (size_t i = 0; i < steps.size(); ++i) numbers[i] = static_cast<int>(steps[i].RewardType);
  // In order: medals, grenades, armour, the M1911S and its first upgrade.
  EXPECT_EQ(numbers, (std::array{0, 41, 42, 1, 2}));

  steps[0] = {"Upgrade", 1, {}, RewardsEnum::Sniper_1Upgrade2};
  steps[1] = {"M4", 1, {}, RewardsEnum::M4};
  std::array<int, kGunCount> levels{};
  for (int gun = 0; gun < kGunCount; ++gun) {
    // Taken before any video, so that the check afterwards sees what changed and does not depend
    // on starting levels.
    levels[gun] = prefs::GetInt(keys::WeaponLevel(NameOf(static_cast<AllGuns>(gun))));
  }
  ASSERT_TRUE(hand.Tap("Step1/Watch"));
  Watch();
  for (int gun = 0; gun < kGunCount; ++gun) {
    const auto weapon = static_cast<AllGuns>(gun);
    // The upgrade raises Sniper_1 by one level from where it stood, and no other weapon may move.
    EXPECT_EQ(prefs::GetInt(keys::WeaponLevel(NameOf(weapon))),
              levels[gun] + (weapon == AllGuns::Sniper_1 ? 1 : 0))
        << NameOf(weapon);
  }
  ASSERT_TRUE(hand.Tap("Step2/Watch"));
  Watch();
  EXPECT_EQ(prefs::GetInt(keys::WeaponPurchased("M4")), 1);
  // The two names begin alike, so this catches a grant that goes to the wrong one.
  EXPECT_EQ(prefs::GetInt(keys::WeaponPurchased("M4_3")), 0);

  // This step held armour before. With None in its place the video pays nothing, the armour stays
  // as it was, and the count of watched videos remains at 2.
  steps[2].RewardType = RewardsEnum::None;
  const int armour = prefs::GetInt(keys::kHasArmor);
  ASSERT_TRUE(hand.Tap("Step3/Watch"));
  Watch();
  EXPECT_EQ(prefs::GetInt("RewardVideosWatched"), 2);
  EXPECT_EQ(prefs::GetInt(keys::kHasArmor), armour);
}

TEST_F(MenuRewardsTest, WithNoVideoTheLadderStopsWaitingAndGrantsNothing) {
  Start(false);
  OpenLadder();
  ASSERT_TRUE(hand.Tap("Step1/Watch"));
  EXPECT_TRUE(Spinning());
  // The ladder has to give up waiting within this time.
  StepFor(3.2f);
  EXPECT_FALSE(Spinning());
  EXPECT_FALSE(localAds::Showing());
  EXPECT_EQ(prefs::GetInt("RewardVideosWatched"), 0);
  EXPECT_TRUE(hand.Tap("Step1/Watch")) << "the screen takes taps again";
}

TEST_F(MenuRewardsTest, ASlowOrBrokenProviderLeavesNothingUpAndPaysNothing) {
  Start(false);
  // Assigning a whole new state puts members that are not named back to their defaults, including
  // the hasAds that Start had cleared. The load of 30 seconds outlasts the ladder's wait.
  localAds::FirstNetwork() = {.loadSeconds = 30.0f};
  localAds::SecondNetwork() = {.loadSeconds = 30.0f, .canInitialize = false};
  OpenLadder();
  ASSERT_TRUE(hand.Tap("Step1/Watch"));
  StepFor(3.2f);
  EXPECT_FALSE(Spinning());
  EXPECT_FALSE(localAds::Showing());

  // Loaded at last, but it cannot be shown.
  ASSERT_TRUE(StepUntil([] { return ads().IsRewardedAdAvailable(); }, 40.0f));
  // Cleared after loading, so the failure comes at showing and not at loading.
  localAds::FirstNetwork().canShow = false;
  ASSERT_TRUE(hand.Tap("Step1/Watch"));
  StepFor(3.2f);
  EXPECT_TRUE(Logged("HandleRewardedAdFailedToShow event received"));
  EXPECT_FALSE(Spinning());
  EXPECT_FALSE(localAds::Showing());
  EXPECT_FALSE(app::Held());
  EXPECT_EQ(prefs::GetInt("RewardVideosWatched"), 0);
  // Asks without tapping, to see that no spinner or ad still covers the button.
  EXPECT_TRUE(Hand::CanTap("Step1/Watch"));
}

TEST_F(MenuRewardsTest, AStoredStepOrListOutOfRangeReadsAsTheFirst) {
  // Stored before Start so that the ladder meets the bad values when it first reads them. The
  // ladder has five steps, so 7 is past its end.
  prefs::SetInt("RewardRefillCurrentNum", 9);
  prefs::SetInt("RewardVideosWatched", 7);
  Start(false);
  OpenLadder();
  EXPECT_EQ(ladder().VideosWatchedCountText->text, "00");
  EXPECT_EQ(ladder().VideosAdsLeftCountText->text, "0/5");
  EXPECT_TRUE(ladder().rewardButtonsData[0].ParentButton->interactable);
  // The amount comes from the first list, which shows that the stored list number 9 was read as 0.
  EXPECT_EQ(ladder().rewardButtonsData[0].CoinsAmount->text,
            std::to_string(ladder().RewardRefills[0].rewardButtonDetails[0].Amount));
}

TEST_F(MenuRewardsTest, AnOfferGreysOutWithoutAVideoAndPaysTheFixedAmountWithOne) {
  Start();
  AdButton& offer = *Hand::Find("MoreCash")->Get<AdButton>();
  // The offer becomes available once a video has loaded.
  ASSERT_TRUE(StepUntil([&] { return offer.object().Require<Button>().interactable; }));
  const int before = Cash();
  ASSERT_TRUE(hand.Tap("MoreCash"));
  // The offer greys out with the tap, before the video has ended, so a second tap cannot ask for
  // another.
  EXPECT_FALSE(offer.object().Require<Button>().interactable);
  Watch();
  // The sum comes from the game state, and the popup's text below expects it to be 15.
  EXPECT_EQ(Cash(), before + GameState::GetInstance().cashRewardAmount);
  EXPECT_TRUE(popup().popUp->activeSelf());
  EXPECT_EQ(popup().rewardText->text, "Cash +15");
  EXPECT_EQ(time::Scale(), 1.0f) << "the menu has no mission to stop";
  // The popup has to close by itself within this time.
  StepFor(3.2f);
  EXPECT_FALSE(popup().popUp->activeSelf());
}

TEST_F(MenuRewardsTest, GrantsWhoseScreenIsGoneDoNothingAndExtraCashStillPays) {
  Start(false);
  using enum AdRewardType;
  // The menu has none of the screens that these kinds pay into. Set_Reward is called directly in
  // place of a finished video, and the loop passes if nothing breaks.
  for (const AdRewardType kind : {mission_unlock, dailyRewardClaim, armor_buy, ammo_refill,
                                  hp_refill, timer_refill, armor_equip}) {
    ads().ShowRewardedAd(kind, 10);
    ads().Set_Reward();
  }
  OpenLadder();
  // The ladder has been open and is then hidden, so its object still exists when the reward
  // arrives.
  ladderScreen->SetActive(false);
  ads().ShowRewardedAd(watchVideoReward, 0);
  ads().Set_Reward();
  EXPECT_EQ(prefs::GetInt("RewardVideosWatched"), 0);

  // The success screen's extra cash, paid after the mission's HUD has gone.
  GameStatisticsManager& statistics = *GameStatisticsManager::instance;
  prefs::SetInt(keys::kCurrentLevel, 3);
  const int cash = Cash();
  ads().ShowRewardedAd(additional_cash, 50);
  ads().Set_Reward();
  // Level 3 is index 2 in the table. The 50 is a percentage: a mission paying 300 would give 150,
  // and whole-number division drops any remainder.
  const int share = 50 * statistics.missionCashOnSuccess[2] / 100;
  // With a share of zero the next check would pass without any payment.
  EXPECT_GT(share, 0);
  EXPECT_EQ(Cash(), cash + share);
  EXPECT_EQ(popup().rewardText->text, fmt::format("Cash +{}", share));
}

TEST_F(MenuRewardsTest, WhenTheFirstNetworkHasNothingTheSecondPlaysAndPaysOnlyAWholeView) {
  Start(true, true);
  ASSERT_TRUE(StepUntil([] { return ads().IsRewardedAdAvailable(); }));
  const int before = Cash();
  ads().ShowRewardedAd(AdRewardType::IAP_cash, 1);
  ASSERT_TRUE(StepUntil([] { return localAds::Showing() == Format::Rewarded; }));
  // Closing the video early must leave the cash as it was.
  ASSERT_TRUE(hand.Tap("CloseAd"));
  Step(3);
  EXPECT_FALSE(app::Held());
  EXPECT_EQ(Cash(), before);

  // The skipped placement loads again; an interstitial of it pays nothing either.
  ASSERT_TRUE(StepUntil([] { return ads().IsRewardedAdAvailable(); }));
  ads().ShowAD();
  ASSERT_TRUE(StepUntil([] { return localAds::Showing() == Format::Interstitial; }));
  ASSERT_TRUE(hand.Tap("CloseAd"));
  Step(3);
  EXPECT_EQ(Cash(), before);

  ads().ShowRewardedAd(AdRewardType::IAP_cash, 1);
  Watch();
  // The quantity of 1 passed in does not set the amount; the fixed sum from the game state is
  // paid.
  EXPECT_EQ(Cash(), before + GameState::GetInstance().cashRewardAmount);
}

TEST_F(MenuRewardsTest, InterstitialsWaitWhileAdsAreRemoved) {
  Start(true, true);
  // Set while the managers are already running, so the facade has to look at the stored flag when
  // asked to show an ad and not just at startup.
  prefs::SetInt(keys::kRemoveAds, 1);
  ads().ShowAD();
  ads().Show_AdmobInterstitial();
  ads().Show_AdmobStaticInterstitial();
  // Leaves time for an ad that comes up late.
  StepFor(2.0f);
  EXPECT_FALSE(localAds::Showing());

  prefs::SetInt(keys::kRemoveAds, 0);
  // The same call now succeeds, which shows that the flag and not an empty network kept the ads
  // away.
  ads().ShowAD();
  EXPECT_TRUE(StepUntil([] { return localAds::Showing() == Format::Interstitial; }));
}

// Has no Start of its own; each test builds just the parts that it needs.
class AdsWithoutPartsTest : public EngineTest {};

TEST_F(AdsWithoutPartsTest, AFacadeWithNoSecondNetworkAndNoAdsYetShowsNothingAndStaysUp) {
  Open([] {
    Object& managers = scene::Create("Managers");
    AdsManager_QMX& facade = managers.Add<AdsManager_QMX>();
    // The two settings name opposite orders, so both ways of choosing a network meet the lack of
    // one.
    facade.rewardedAdPriority = AdPriority::rivetElseAdmob;
    facade.interstitialAdPriority = AdPriority::admobElseRivet;
    // Before its first frame it has made no ad at all.
    EXPECT_FALSE(facade.IsRewardedAdAvailable());
    facade.ShowRewardedAd(AdRewardType::IAP_cash, 1);
    facade.ShowAD();
    facade.Show_AdmobStaticInterstitial();
    facade.LoadRewardedVideo();
    // A rotation with no offers in it.
    scene::Create("Offers").Add<AdButtonScheduling>();
  });
  // Frames pass so that the same requests are tried again after the facade has started.
  StepFor(1.0f);
  EXPECT_FALSE(AdsManager_QMX::_instance->IsRewardedAdAvailable());
  AdsManager_QMX::_instance->ShowRewardedAd(AdRewardType::IAP_cash, 1);
  Step(2);
  EXPECT_FALSE(localAds::Showing());
  EXPECT_FALSE(app::Held());
}

// No managers are created here, so the button has no ads facade to ask. It must grey out, and a
// direct WatchAd must do no harm.
TEST_F(AdsWithoutPartsTest, AnOfferWithNoFacadeCountsAsHavingNoVideo) {
  Open([] {
    AddOfferButton(kit::AddScreen("Shop"), "Offer", kit::Center({}, {300, 80}),
                   AdRewardType::grenade_buy, 2);
  });
  Step(2);
  Object& offer = *Hand::Find("Offer");
  EXPECT_FALSE(offer.Require<Button>().interactable);
  AdButton& button = offer.Require<AdButton>();
  button.WatchAd();
  // A button drawn without its attention animation.
  button.animator = {};
  // Forces the button on. The next step greys it again, which shows that availability is checked
  // anew while the button is running.
  button.EnableButton();
  EXPECT_TRUE(offer.Require<Button>().interactable);
  Step();
  EXPECT_FALSE(offer.Require<Button>().interactable);
  EXPECT_TRUE(Logged("IsRewardedAdAvailable : NO"));
  // The 2 passed to AddOfferButton is shown with a plus sign, even with no video to offer.
  EXPECT_EQ(button.quantityText->text, "+2");
}

}  // namespace
}  // namespace game
