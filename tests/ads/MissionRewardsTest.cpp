/*
 * Plays missions with local ad services in place and checks what a rewarded video pays out:
 * health, ammunition, armour, grenades, bomb time, cash or the gift box. The fixture first clears
 * the app-open ad; a test then starts a mission, brings an offer on screen, taps it and sits
 * through the video. Rewards are read back from the live game objects or the stored prefs and
 * compared with the popup's text. The popup stops the game's clock, so a test waits 3.2 s of steps
 * for it to close before going on.
 */
#include "ads/AdsManager_QMX.h"
#include "ads/rewards/AdRewardPopup.h"
#include "content/screens/ads/AdScreens.h"
#include "engine/core/Application.h"
#include "engine/services/LocalAds.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "missions/MissionTest.h"
#include "missions/bombs/BombScript.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {
namespace {

using Format = FullScreenAd::Format;

/// A mission with the house ads of the local networks, after the player has closed the app-open
/// ad of the start.
class MissionRewardsTest : public MissionTest {
 protected:
  MissionRewardsTest() {
    // The services are kept across scenes because missions are started after this point, and the
    // ads have to outlive the change.
    Instantiate(Prefab{"Ads", [](Object& ads) {
                         ads.KeepAcrossScenes();
                         AddAdServices(ads);
                       }});
    // Expectations stand here instead of assertions because a fatal assertion returns from its
    // function, which a constructor does not allow.
    EXPECT_TRUE(StepUntil([] { return localAds::Showing() == Format::AppOpen; }));
    EXPECT_TRUE(hand.Tap("CloseAd"));
    Step(2);
  }

  void Begin() { Play(k_JungleDay_Easy, WavesOf({1})); }

  /// Sits through a rewarded video to its end.
  void Watch() {
    // The ad has to be seen first. Without this wait the next one would succeed at once, before
    // any video had begun. A failed assertion leaves only this function, not the test that called
    // it.
    ASSERT_TRUE(StepUntil([] { return localAds::Showing() == Format::Rewarded; }));
    ASSERT_TRUE(StepUntil([] { return !localAds::Showing(); }, 8.0f));
    Step(2);
  }

  static bool PopupShown() { return AdRewardPopup::instance->popUp->activeSelf(); }
  static std::string PopupText() { return AdRewardPopup::instance->rewardText->text; }
  static WeaponBehavior& weapon() {
    return *scene::FindFirst<PlayerWeapons>()->CurrentWeaponBehaviorComponent;
  }

  // Gets the fixture's own Step, so that the hand can let frames pass. It is initialised before
  // the constructor's body, which already taps with it.
  Hand hand{[this] { Step(); }};
};

TEST_F(MissionRewardsTest, TheReviveVideoHealsAndItsPopupLetsTheMissionGoOn) {
  Begin();
  // The hit of 30 exceeds the 25 left, yet the test wants the revive menu here and a living player
  // at the end.
  player().hitPoints = 25.0f;
  player().ApplyDamage(30.0f);
  Step(2);
  ASSERT_TRUE(hud().AdHealthMenu->activeSelf());
  const float before = player().hitPoints;
  ASSERT_TRUE(hand.Tap("Revive"));
  Watch();

  EXPECT_GT(player().hitPoints, before);
  EXPECT_FALSE(hud().AdHealthMenu->activeSelf());
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(PopupText(), "Health +15%");
  EXPECT_EQ(time::Scale(), 0.0f);

  // The game's clock stands still under the popup, so it closes by the real one.
  StepFor(3.2f);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(time::Scale(), 1.0f);
  EXPECT_EQ(hud().stateGame, GUIManagerInGame::GAME);
  EXPECT_FALSE(player().dead());
}

TEST_F(MissionRewardsTest, LowAmmunitionBringsItsOfferForwardAndTheVideoRefillsTheWeapon) {
  Begin();
  WeaponBehavior& gun = weapon();
  gun.ammo = 0;
  // One round in the clip and none to spare is short enough to bring the ammunition offer within 2
  // s.
  gun.bulletsLeft = 1;
  ASSERT_TRUE(StepUntil([] { return Hand::Find("AdOffers/ammo_refill") != nullptr; }, 2.0f));
  EXPECT_FALSE(Hand::Find("AdOffers/armor_buy"));

  // A video closed early gives nothing, and lets the game go on.
  ASSERT_TRUE(hand.Tap("AdOffers/ammo_refill"));
  ASSERT_TRUE(StepUntil([] { return localAds::Showing() == Format::Rewarded; }));
  StepFor(1.0f);
  ASSERT_TRUE(hand.Tap("CloseAd"));
  Step(3);
  EXPECT_FALSE(app::Held());
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(gun.ammo, 0);
  EXPECT_EQ(time::Scale(), 1.0f);

  // Skipping the video must not use the offer up: it has to return within 3 s.
  ASSERT_TRUE(StepUntil([] { return Hand::Find("AdOffers/ammo_refill") != nullptr; }, 3.0f));
  ASSERT_TRUE(hand.Tap("AdOffers/ammo_refill"));
  Watch();
  // The refill stops at the weapon's limit: a maxAmmo of 45 gives 45, one of 90 gives 60. The
  // popup names 60 in both cases.
  EXPECT_EQ(gun.ammo, std::min(gun.maxAmmo, 60));
  EXPECT_EQ(gun.bulletsLeft, gun.bulletsPerClip);
  EXPECT_EQ(PopupText(), "Ammo +60");
  StepFor(3.2f);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(time::Scale(), 1.0f);

  // A weapon number past the player's slots tops up nothing.
  state().currentWeapon =
      static_cast<AllGuns>(std::ssize(scene::FindFirst<PlayerWeapons>()->weaponOrder));
  // With five slots the numbers 0 to 4 are taken and the one set above is 5. The call has to leave
  // the gun's ammunition as it was.
  AdsManager_QMX::AddAmmo(10);
  EXPECT_EQ(gun.ammo, std::min(gun.maxAmmo, 60));
}

TEST_F(MissionRewardsTest, TheArmourAndGrenadeOffersTakeTurnsAndPayIntoTheStock) {
  Begin();
  // The stock is counted from whatever the prefs already hold, so the test does not depend on a
  // starting number.
  const int kits = prefs::GetInt(keys::kHasArmor);
  ASSERT_TRUE(StepUntil([] { return Hand::CanTap("AdOffers/armor_buy"); }, 2.0f));
  ASSERT_TRUE(hand.Tap("AdOffers/armor_buy"));
  Watch();
  EXPECT_EQ(prefs::GetInt(keys::kHasArmor), kits + 2);
  EXPECT_EQ(PopupText(), "Armor +2");
  StepFor(3.2f);
  EXPECT_FALSE(PopupShown());

  // With nothing short, the offer changes every 15 s between the two.
  const int grenades = prefs::GetInt(keys::kGrenades);
  ASSERT_TRUE(StepUntil([] { return Hand::CanTap("AdOffers/grenade_buy"); }, 120.0f));
  EXPECT_FALSE(Hand::Find("AdOffers/armor_buy"));
  ASSERT_TRUE(hand.Tap("AdOffers/grenade_buy"));
  Watch();
  EXPECT_EQ(prefs::GetInt(keys::kGrenades), grenades + 2);
  EXPECT_EQ(PopupText(), "Grenade +2");
  StepFor(3.2f);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(time::Scale(), 1.0f);
}

TEST_F(MissionRewardsTest, WithTheBombTickingTheTimeOfferAddsItsSeconds) {
  Play(k_TunnelBombs, WavesOf({1}), [](Level& level) {
    // The bomb starts with 12 s, already under the limit of 15, so the offer is due almost at
    // once.
    AddBombs(level, {{12.0f, {{{6.0f, 0.0f, 20.0f}, 0.0f}}}});
  });
  // Under 15 s left, the rotation puts the time offer forward.
  ASSERT_TRUE(StepUntil([] { return Hand::CanTap("AdOffers/timer_refill"); }, 3.0f));
  BombScript& bomb = *scene::FindFirst<BombScript>();
  ASSERT_TRUE(hand.Tap("AdOffers/timer_refill"));
  const float before = bomb.timerValue;
  Watch();
  // A video may run for seconds, but the tolerance is 0.2 s, so the bomb must stand still
  // meanwhile: 10.5 s at the tap has to read about 25.5 afterwards.
  EXPECT_NEAR(bomb.timerValue, before + 15.0f, 0.2f);
  EXPECT_EQ(PopupText(), "Time +15");
  StepFor(3.2f);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(time::Scale(), 1.0f);
}

TEST_F(MissionRewardsTest, TheSuccessScreenPaysHalfTheMissionCashAgainForAVideo) {
  Begin();
  KillAll();
  ASSERT_TRUE(Reaches(SUCCESS, 15.0f));
  // The result screen brings an interstitial with it.
  if (StepUntil([] { return localAds::Showing().has_value(); }, 4.0f)) {
    // Closed only if one came. With no ad within 4 s the test goes straight on to the panel.
    ASSERT_TRUE(hand.Tap("CloseAd"));
  }
  ASSERT_TRUE(StepUntil([] { return Hand::CanTap("SuccessAdPanel/ExtraCash"); }, 8.0f));
  const int cash = GameStatisticsManager::instance->totalCash;
  const int paid = hud().randomCash;
  ASSERT_TRUE(hand.Tap("SuccessAdPanel/ExtraCash"));
  Watch();
  // Whole-number division drops the odd unit: mission cash of 375 pays 187. The total and the sum
  // on the screen must both grow by this same share.
  const int share = GameStatisticsManager::instance->missionCashOnSuccess[0] / 2;
  EXPECT_EQ(GameStatisticsManager::instance->totalCash, cash + share);
  EXPECT_EQ(hud().randomCash, paid + share);
  // The screen counts up to the new sum.
  EXPECT_TRUE(StepUntil(
      [&] { return hud().totalCahsOnSuccessText->text == std::to_string(paid + share); }, 5.0f));
  EXPECT_EQ(PopupText(), fmt::format("Cash +{}", share));
  StepFor(3.2f);
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(Hand::Find("SuccessAdPanel/ExtraCash")->Require<Button>().interactable)
      << "it is used up";

  // The result screen's banner sits below its buttons.
  EXPECT_TRUE(Hand::Find("BannerAd/Banner"));
  for (const std::string_view control : {"Buttons/Menu", "Buttons/Retry"}) {
    EXPECT_TRUE(StepUntil([&] { return Hand::CanTap(control); }, 5.0f))
        << control << ": " << Hand::Obstacle(control);
  }
}

/// The gift box follows its video only when the video is watched to its end.
TEST_F(MissionRewardsTest, TheGiftBoxOpensOnlyForAVideoWatchedToItsEnd) {
  // The skipped round goes first, so a box opened by the watched round cannot be mistaken for its
  // result.
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "skipped");
    Begin();
    KillAll();
    ASSERT_TRUE(Reaches(SUCCESS, 15.0f));
    if (StepUntil([] { return localAds::Showing().has_value(); }, 4.0f)) {
      ASSERT_TRUE(hand.Tap("CloseAd"));
    }
    ASSERT_TRUE(StepUntil([] { return Hand::CanTap("GiftForVideo"); }, 8.0f));
    ASSERT_TRUE(hand.Tap("GiftForVideo"));
    if (watched) {
      Watch();
    } else {
      ASSERT_TRUE(StepUntil([] { return localAds::Showing() == Format::Rewarded; }));
      ASSERT_TRUE(hand.Tap("CloseAd"));
      Step(2);
    }
    StepFor(1.0f);
    // The loop's flag is also the expected answer: closed after a skip, open after a full viewing.
    EXPECT_EQ(hud().GiftBox->activeSelf(), watched);
  }
}

}  // namespace
}  // namespace game
