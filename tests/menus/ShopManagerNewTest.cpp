/*
 * Checks the shop from its card strip to its popups: figures, prices, purchases, upgrades, skins
 * and the videos offered when money falls short. A test stores a balance, opens the menu, taps a
 * card, a button of the details and the popup's Confirm, and then compares the stored values with
 * GameState, the statistics and the labels. Weapons take strip indexes 0 to 11, the grenade 12 and
 * the armour 13. The last test taps controls at random and uses Holdings to weigh the goods gained
 * against the money spent.
 */
#include <map>

#include "ShopTest.h"
#include "ads/AdsManager_QMX.h"
#include "content/screens/kit/Kit.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/ui/Frame.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace game {
namespace {

using enum AllGuns;

class ShopManagerNewTest : public ShopTest {};

TEST(ShopStatsTest, FiguresRiseByWholeStepsFromTheStoredLevel) {
  // The range has 25 to gain over 4 upgrades, 6.25 each, of which the whole 6 counts. Level 3 is
  // therefore 40 + 3 * 6 = 58, and level 5 goes on to 70, past RNGf. Damage and accuracy both rise
  // by 20 / 4 = 5 a level.
  WeaponProperties::Weapons weapon{.RNGi = 40,
                                   .RNGf = 65,
                                   .DMGi = 30,
                                   .DMGf = 50,
                                   .accuracyMin = 60,
                                   .accuracyMax = 80,
                                   .maxUpgrades = 4};
  std::vector<float> ranges;
  for (int level = 0; level <= 5; ++level)
    ranges.push_back(WeaponScrollItem::RangeAt(weapon, level));
  EXPECT_EQ(ranges, (std::vector<float>{40, 46, 52, 58, 64, 70}));
  EXPECT_EQ(WeaponScrollItem::DamageAt(weapon, 2), 40.0f);
  EXPECT_FLOAT_EQ(WeaponScrollItem::AccuracyAt(weapon, 1), 65.0f);
  // With no upgrades there is nothing to divide the gain by, so the figures stay at their first
  // value at any level.
  weapon.maxUpgrades = 0;
  EXPECT_EQ(WeaponScrollItem::RangeAt(weapon, 3), 40.0f);
  EXPECT_EQ(WeaponScrollItem::AccuracyAt(weapon, 3), 60.0f);
  // Bars squeeze what lies above their base.
  EXPECT_EQ(ShopManagerNew::GetAdjustedDamage(300), 120.0f);
  // Nothing of 50 lies above the base, so it comes back unchanged.
  EXPECT_EQ(ShopManagerNew::GetAdjustedRange(50), 50.0f);
}

TEST_F(ShopManagerNewTest, TheCatalogueIsInShopOrderWithItsPictures) {
  SkipFirstRun();
  OpenMenu();
  // Counts the weapons alone; the grenade and the armour have cards but no entry here.
  ASSERT_EQ(shop().scrollItems.size(), 12u);
  EXPECT_EQ(shop().scrollItems[0]->key, "M1911");
  EXPECT_EQ(shop().scrollItems[1]->key, "Mp5");
  // Strictly rising, so two weapons with the same order would fail too.
  for (size_t i = 1; i < shop().weapons.size(); ++i) {
    EXPECT_LT(shop().weapons[i - 1].order, shop().weapons[i].order);
  }
  // The three pictures of a weapon share one number, which is 2 for the M1911.
  EXPECT_EQ(shop().weapons[0].gunImage, "Guns/2");
  EXPECT_EQ(shop().weapons[0].gunSkin, "WeaponsTrim/2");
  EXPECT_EQ(shop().weapons[0].gunGlow, "Guns/Glow/2_glow");
  // The strip ends with the grenade and the armour.
  EXPECT_TRUE(Hand::Find("Cards/Grenade"));
  EXPECT_TRUE(Hand::Find("Cards/Armor"));
  // The equipped pair wears its badges.
  EXPECT_EQ(shop().scrollItems[0]->selectionText->text, "Primary");
  EXPECT_EQ(shop().scrollItems[1]->selectionText->text, "Secondary");
}

TEST_F(ShopManagerNewTest, BuyingAWeaponChargesItsPriceAndPutsItInTheHands) {
  SkipFirstRun(1000, 0);
  OpenMenu();
  ASSERT_TRUE(TapCard(Shotgun));
  EXPECT_EQ(shop().gunPrice->text, "350");
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  ASSERT_TRUE(Shown("ConfirmPurchase"));
  // The popup keeps the strip out of reach, so what is paid for cannot change under it.
  EXPECT_FALSE(Hand::CanTap("Cards/AK47"));
  ASSERT_TRUE(hand.Tap("ConfirmPurchase/Confirm"));
  EXPECT_FALSE(Shown("ConfirmPurchase"));
  EXPECT_TRUE(Owns(Shotgun));
  EXPECT_EQ(LevelOf(Shotgun), 1);
  EXPECT_EQ(Cash(), 650);
  // The statistics hold the balance as well, so a purchase has to change both.
  EXPECT_EQ(statistics().totalCash, 650);
  EXPECT_EQ(GameState::GetInstance().primaryWeapon, Shotgun);
  // The new weapon takes the primary slot and the secondary one keeps what it had.
  EXPECT_EQ(GameState::GetInstance().secondaryWeapon, Mp5);
  EXPECT_EQ(prefs::GetInt(keys::kPrimaryWeapon), NumberOf(Shotgun));
  // Owned now: the price shows the upgrade, and the equip buttons appear.
  EXPECT_EQ(shop().gunPrice->text, "80");
  EXPECT_TRUE(Hand::CanTap("Details/Primary"));
}

TEST_F(ShopManagerNewTest, AnExactBalanceBuysAndOneShortOffersATopUp) {
  // The shotgun costs 350, so 349 is one short, while 40 medals are exactly the price of the M4_3.
  SkipFirstRun(349, 40);
  OpenMenu();
  ASSERT_TRUE(TapCard(Shotgun));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  EXPECT_FALSE(Shown("ConfirmPurchase"));
  ASSERT_TRUE(Shown("NotEnough"));
  EXPECT_TRUE(Shown("NotEnough/TopUpCash"));
  EXPECT_FALSE(Shown("NotEnough/TopUpMedals"));
  // No video is loaded: the offer is grey and does nothing.
  EXPECT_EQ(shop().adButtonImages[0]->color.a, 0.5f);
  // The tap itself succeeds although the offer is grey; that it did nothing shows in the popup
  // still being open.
  ASSERT_TRUE(hand.Tap("NotEnough/TopUpCash"));
  EXPECT_TRUE(Shown("NotEnough"));
  ASSERT_TRUE(hand.Tap("NotEnough/Close"));
  EXPECT_EQ(Cash(), 349);
  EXPECT_FALSE(Owns(Shotgun));

  ASSERT_TRUE(TapCard(M4_3));  // 40 medals
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  ASSERT_TRUE(hand.Tap("ConfirmPurchase/Confirm"));
  EXPECT_TRUE(Owns(M4_3));
  EXPECT_EQ(Medals(), 0);
  EXPECT_EQ(Cash(), 349);
}

TEST_F(ShopManagerNewTest, AConfirmationPaysOnlyFromTheBalanceAsItIsStoredNow) {
  SkipFirstRun(400, 0);
  OpenMenu();
  ASSERT_TRUE(TapCard(Shotgun));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  ASSERT_TRUE(Shown("ConfirmPurchase"));
  // Spent elsewhere while the popup was open.
  prefs::SetInt(keys::kTotalCash, 100);
  ASSERT_TRUE(hand.Tap("ConfirmPurchase/Confirm"));
  EXPECT_EQ(Cash(), 100);
  // Nothing was bought, yet the statistics must take over the 100 found in the store.
  EXPECT_EQ(statistics().totalCash, 100);
  EXPECT_FALSE(Owns(Shotgun));
}

TEST_F(ShopManagerNewTest, UpgradesStopOneLevelPastTheLastFigure) {
  SkipFirstRun(5000, 0);
  // From level 4 one upgrade is left, and it leads to 5, the highest level.
  prefs::SetInt(keys::WeaponLevel("Mp5"), 4);
  OpenMenu();
  ASSERT_TRUE(TapCard(Mp5));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  ASSERT_TRUE(Shown("ConfirmUpgrade"));
  // The popup shows what the upgrade adds to a figure, not the figure that results.
  EXPECT_EQ(shop().damageNumUpgrade->text, "4");
  EXPECT_EQ(shop().accuracyNumUpgrade->text, "5");
  ASSERT_TRUE(hand.Tap("ConfirmUpgrade/Confirm"));
  EXPECT_EQ(LevelOf(Mp5), 5);
  EXPECT_EQ(Cash(), 5000 - 60);
  // Upgrading the secondary weapon swaps it into the primary slot.
  EXPECT_EQ(GameState::GetInstance().primaryWeapon, Mp5);
  EXPECT_EQ(GameState::GetInstance().secondaryWeapon, M1911);
  // Fully upgraded: five pips, no buy button and nothing more to pay.
  EXPECT_FALSE(Shown("Details/Buy"));
  int pips = 0;
  for (const auto& pip : shop().weaponLevelImages) pips += pip->active() ? 1 : 0;
  EXPECT_EQ(pips, 5);
  // Called directly because the button that leads here is hidden by now. At the highest level it
  // must open no popup and charge nothing.
  shop().ConfirmPurchasePopup();
  EXPECT_FALSE(Shown("ConfirmUpgrade"));
  EXPECT_FALSE(Shown("NotEnough"));
  EXPECT_EQ(Cash(), 5000 - 60);
}

TEST_F(ShopManagerNewTest, AnUpgradeThatLeavesAFigureAsItIsShowsNoGainForIt) {
  // Changed before the menu opens. With the highest accuracy equal to the lowest, a step adds 0 to
  // it, while damage keeps its gain of 4.
  Value& table = WeaponProperties::GetInstance().weaponsConfiguration;
  Value pistol = table["M1911"];
  pistol.Set("AccuracyMax", pistol["AccuracyMin"]);
  table.Set("M1911", pistol);
  SkipFirstRun();
  OpenMenu();
  ASSERT_TRUE(TapCard(M1911));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  ASSERT_TRUE(Shown("ConfirmUpgrade"));
  EXPECT_EQ(shop().damageNumUpgrade->text, "4");
  EXPECT_TRUE(Shown("ConfirmUpgrade/Damage/Gain/Plus"));
  EXPECT_EQ(shop().accuracyNumUpgrade->text, "");
  // For a gain of 0 the whole part is hidden, not just its number.
  EXPECT_FALSE(Shown("ConfirmUpgrade/Accuracy/Gain"));
}

TEST_F(ShopManagerNewTest, GrenadesAndArmourAreBoughtOneAtATimeAndUpgradedToFour) {
  SkipFirstRun(5000, 0);
  OpenMenu();
  // Read and not assumed, so the checks below hold for whatever number the player starts with.
  const int grenades = prefs::GetInt(keys::kGrenades);
  ASSERT_TRUE(hand.Tap("Cards/Grenade"));
  EXPECT_FALSE(Shown("Details/Stats"));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  ASSERT_TRUE(hand.Tap("ConfirmPurchase/Confirm"));
  EXPECT_EQ(prefs::GetInt(keys::kGrenades), grenades + 1);
  EXPECT_EQ(Cash(), 5000 - 30);
  int paid = 30;
  // The costs of going from level 1 to 2, 2 to 3 and 3 to 4. With the first grenade, 30 + 60 + 90
  // + 120 = 300 is paid in all.
  for (const int cost : {60, 90, 120}) {
    ASSERT_TRUE(hand.Tap("Details/UpgradeItem"));
    ASSERT_TRUE(hand.Tap("ConfirmPurchase/Confirm"));
    paid += cost;
  }
  EXPECT_EQ(prefs::GetInt(keys::kGrenadeLevel), 4);
  EXPECT_EQ(Cash(), 5000 - paid);
  EXPECT_FALSE(Shown("Details/UpgradeItem"));
  // Still for sale, at the last level's price, and still one at a time.
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  ASSERT_TRUE(hand.Tap("ConfirmPurchase/Confirm"));
  EXPECT_EQ(prefs::GetInt(keys::kGrenades), grenades + 2);
  // At level 4 a grenade costs 12 where it cost 30 at the first level, so the price must follow
  // the level.
  EXPECT_EQ(Cash(), 5000 - paid - 12);

  const int kits = prefs::GetInt(keys::kHasArmor);
  ASSERT_TRUE(hand.Tap("Cards/Armor"));
  // Upgrades and purchases share this popup. If cancelling left the upgrade pending, the next
  // Confirm would raise the armour's level instead of adding a kit.
  ASSERT_TRUE(hand.Tap("Details/UpgradeItem"));
  // Cancelling an upgrade leaves the next purchase a purchase.
  ASSERT_TRUE(hand.Tap("ConfirmPurchase/Cancel"));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  ASSERT_TRUE(hand.Tap("ConfirmPurchase/Confirm"));
  EXPECT_EQ(prefs::GetInt(keys::kHasArmor), kits + 1);
  // A level that was never stored reads as 1.
  EXPECT_EQ(prefs::GetInt(keys::kArmorLevel, 1), 1);
}

TEST_F(ShopManagerNewTest, ASavedChoiceThatCannotBeIsSoldAsFromAFreshSave) {
  SkipFirstRun(5000, 0);
  // Neither number belongs to a weapon, and the levels 0 and 9 lie outside the 1 to 4 that items
  // can have.
  prefs::SetInt(keys::kPrimaryWeapon, 999);
  prefs::SetInt(keys::kSecondaryWeapon, -1);
  prefs::SetInt(keys::kGrenadeLevel, 0);
  prefs::SetInt(keys::kArmorLevel, 9);
  OpenMenu();
  const GameState& state = GameState::GetInstance();
  // Asks only that both slots hold a weapon's number; which weapon it is stays open.
  for (const AllGuns gun : {state.primaryWeapon, state.secondaryWeapon}) {
    EXPECT_GE(NumberOf(gun), 0);
    EXPECT_LE(NumberOf(gun), NumberOf(M1911S));
  }
  // Both levels read as the first: each upgrade costs what the first level's does.
  const WeaponProperties& table = WeaponProperties::GetInstance();
  const std::pair<std::string_view, int> upgrades[] = {
      {"Cards/Grenade", table.GetGrenadeProperties(1)->upgradeCost},
      {"Cards/Armor", table.GetArmorProperties(1)->upgradeCost}};
  for (const auto& [card, cost] : upgrades) {
    SCOPED_TRACE(card);
    ASSERT_TRUE(hand.Tap(card));
    const int before = Cash();
    ASSERT_TRUE(hand.Tap("Details/UpgradeItem"));
    ASSERT_TRUE(hand.Tap("ConfirmPurchase/Confirm"));
    EXPECT_EQ(Cash(), before - cost);
  }
  // The upgrade stores 2, counted from the first level and not from the 0 and the 9 that were
  // saved.
  EXPECT_EQ(prefs::GetInt(keys::kGrenadeLevel), 2);
  EXPECT_EQ(prefs::GetInt(keys::kArmorLevel), 2);
}

TEST_F(ShopManagerNewTest, NextAndPreviousWalkTheStripAndStopAtItsEnds) {
  SkipFirstRun();
  OpenMenu();
  std::string walk;
  // Thirteen steps lead from index 0 to the armour at 13, and the fourteenth has to stay there.
  for (int i = 0; i < 14; ++i) {
    ASSERT_TRUE(hand.Tap("Strip/Next"));
    walk += std::to_string(shop().selectedWeaponIndex) + " ";
  }
  EXPECT_EQ(walk, "1 2 3 4 5 6 7 8 9 10 11 12 13 13 ");
  ASSERT_TRUE(hand.Tap("Strip/Previous"));
  // One step back from the armour is the grenade; one more reaches the last weapon, where the
  // details must show a weapon again.
  EXPECT_EQ(shop().previewType, ShopManagerNew::PreviewType::grenade);
  ASSERT_TRUE(hand.Tap("Strip/Previous"));
  EXPECT_EQ(shop().selectedWeaponIndex, 11);
  EXPECT_EQ(shop().gunName->text, shop().weapons[11].gunName);
}

TEST(ShopStripTest, TheCardsStandFurtherApartTheNarrowerTheScreen) {
  // Only the shape of the screen counts: 1024x768 and 2048x1536 are both 4:3 and both give 59.
  // Wide screens get no spacing at all, and neither does a height of 0, which has no shape to work
  // from.
  const std::map<std::pair<float, float>, float> spacings{
      {{1920, 1080}, 1},  {{1280, 720}, 1},  {{1024, 768}, 59}, {{2048, 1536}, 59},
      {{1280, 1024}, 70}, {{2400, 1080}, 0}, {{2520, 1080}, 0}, {{1000, 0}, 0}};
  for (const auto& [screen, spacing] : spacings) {
    EXPECT_EQ(ShopManagerNew::StripSpacing({screen.first, screen.second}), spacing)
        << screen.first << "x" << screen.second;
  }
}

TEST_F(ShopManagerNewTest, TheStripIsSpacedForTheScreenAndAgainWhenItsShapeChanges) {
  // Sets the screen's size before the menu opens and restores it at the end of the test, even when
  // an ASSERT returns early. The member before is initialised ahead of the constructor's body, so
  // it holds the old size and not 1024x768.
  struct Screen {
    Screen() { app::SetScreenSize({1024, 768}); }
    ~Screen() { app::SetScreenSize(before); }
    Vec2 before = app::ScreenSize();
  } screen;
  SkipFirstRun();
  OpenMenu();
  const auto card = [](int index) -> Object& { return shop().ScrollContent->child(index); };
  // From the right edge of the first card to the left edge of the second, in the strip's own
  // units, so the result compares directly with StripSpacing.
  const auto gap = [&] {
    const Vec2 room = shop().ScrollContent->Require<Frame>().size();
    return card(1).Require<Frame>().RectIn(room).min.x -
           card(0).Require<Frame>().RectIn(room).max().x;
  };
  // From the left of the strip's window, in pixels.
  const auto left = [&](int index) {
    const Frame& window = shop().ScrollContent->parent()->Require<Frame>();
    return card(index).Require<Frame>().ScreenRect().min.x - window.ScreenRect().min.x;
  };
  EXPECT_NEAR(gap(), 59.0f, 0.01f);

  app::SetScreenSize({2520, 1080});
  // Frames for the strip to notice the new shape and lay out its cards again.
  Step(2);
  EXPECT_NEAR(gap(), 0.0f, 0.01f);
  // A step along the strip moves it by a card and the spacing.
  const float second = left(1);
  ASSERT_TRUE(hand.Tap("Strip/Next"));
  ASSERT_TRUE(hand.Tap("Strip/Next"));
  Step(2);
  // Two steps put card 2 where card 1 stood, so the strip has moved by one card and one spacing in
  // all.
  EXPECT_NEAR(left(2), second, 0.5f);
}

TEST_F(ShopManagerNewTest, AGrantedSkinCanBeWornAndPutAway) {
  SkipFirstRun();
  OpenMenu();
  ASSERT_TRUE(TapCard(M1911));
  EXPECT_TRUE(Shown("Stage/WatchSkin"));
  EXPECT_FALSE(Shown("Stage/CustomSkin"));
  // As the reward for a watched video does it.
  prefs::SetInt(keys::SkinPurchased("M1911"), 1);
  prefs::SetInt(keys::IsCustomSkinned("M1911"), 1);
  // Brings the open shop in line with the flags just stored, which it has no other cause to read
  // again here.
  ShopManagerNew::DoOnBuyWeaponSkin();
  EXPECT_FALSE(Shown("Stage/WatchSkin"));
  EXPECT_EQ(shop().gunImage->sprite, Sprite::Find("WeaponsTrim/2"));
  ASSERT_TRUE(hand.Tap("Stage/DefaultSkin"));
  // Only the wearing ends: the skin is still owned, so it can be put on again below without
  // another video.
  EXPECT_EQ(prefs::GetInt(keys::IsCustomSkinned("M1911")), 0);
  EXPECT_EQ(shop().gunImage->sprite, Sprite::Find("Guns/2"));
  ASSERT_TRUE(hand.Tap("Stage/CustomSkin"));
  EXPECT_EQ(prefs::GetInt(keys::IsCustomSkinned("M1911")), 1);
}

class ShopWithVideosTest : public ShopTest {
 protected:
  // With true a rewarded video becomes available, which the other shop tests do without.
  ShopWithVideosTest() : ShopTest(true) {}
};

TEST_F(ShopWithVideosTest, AVideoTopsUpTheCurrencyThatFallsShort) {
  // Ten short of the shotgun's 350. The video pays 15, which makes 355 and leaves 5 after the
  // purchase.
  SkipFirstRun(340, 0);
  OpenMenu();
  // Waits for the video to load, since the offer is grey and does nothing until then.
  ASSERT_TRUE(StepUntil([] { return AdsManager_QMX::_instance->IsRewardedAdAvailable(); }));
  ASSERT_TRUE(TapCard(Shotgun));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  ASSERT_TRUE(Shown("NotEnough"));
  EXPECT_EQ(shop().adButtonImages[0]->color, colors::kWhite);
  EXPECT_EQ(kit::LabelOf(Hand::Find("NotEnough/TopUpCash")->Require<Button>()).text, "15");
  ASSERT_TRUE(hand.Tap("NotEnough/TopUpCash"));
  EXPECT_FALSE(Shown("NotEnough"));
  // The video plays to its end, and pays the cash that the offer showed.
  ASSERT_TRUE(StepUntil([] { return Cash() == 355; }, 15.0f));
  // The reward only adds cash; the purchase that fell short has to be made again by hand.
  EXPECT_FALSE(Owns(Shotgun));
  // The shop can be tapped again only some time after the money has arrived.
  ASSERT_TRUE(StepUntil([] { return Hand::CanTap("Details/Buy"); }, 10.0f));
  ASSERT_TRUE(hand.Tap("Details/Buy"));
  ASSERT_TRUE(hand.Tap("ConfirmPurchase/Confirm"));
  EXPECT_TRUE(Owns(Shotgun));
  EXPECT_EQ(Cash(), 5);
}

/// What the player owns, in the currencies that it cost.
struct Holdings {
  int cash = 0;
  int medals = 0;
  std::map<std::string, std::pair<int, int>> weapons;  ///< Owned, level.
  // Levels begin at 1, the same value that Now() reads for a level never stored.
  int grenades = 0, grenadeLevel = 1, kits = 0, armorLevel = 1;

  // Reads the store and not the shop's labels, so a purchase that was shown but not stored counts
  // as not made. The weapons come from the configuration table, so two snapshots of the same table
  // have the same keys and CostSince can look up each of them.
  static Holdings Now() {
    Holdings now{prefs::GetInt(keys::kTotalCash), prefs::GetInt(keys::kTotalMedals)};
    for (const auto& [key, value] :
         WeaponProperties::GetInstance().weaponsConfiguration.members()) {
      now.weapons[key] = {prefs::GetInt(keys::WeaponPurchased(key)),
                          prefs::GetInt(keys::WeaponLevel(key))};
    }
    now.grenades = prefs::GetInt(keys::kGrenades);
    now.grenadeLevel = prefs::GetInt(keys::kGrenadeLevel, 1);
    now.kits = prefs::GetInt(keys::kHasArmor);
    now.armorLevel = prefs::GetInt(keys::kArmorLevel, 1);
    return now;
  }

  /// What the change from `before` to this was worth, by the prices that held before it.
  std::pair<int, int> CostSince(const Holdings& before) const {
    // Both start at 0: first is cash, which the table calls "soft", and second is medals.
    std::pair<int, int> cost;
    const auto pay = [&](int amount, std::string_view currency) {
      (currency == "soft" ? cost.first : cost.second) += amount;
    };
    const WeaponProperties& table = WeaponProperties::GetInstance();
    for (const auto& [key, state] : weapons) {
      const auto& [owned, level] = state;
      const auto& [ownedBefore, levelBefore] = before.weapons.at(key);
      const auto record = table.GetWeaponProperties(key);
      if (owned != ownedBefore) pay(record->price, record->currency);
      // Buying a weapon takes it from level 0 to 1 within its price, so that level is not charged
      // as an upgrade: 1 - 0 - 1 = 0. Going from 4 to 5 on an owned weapon gives 5 - 4 - 0 = 1.
      const int upgrades = level - levelBefore - (owned != ownedBefore ? 1 : 0);
      pay(upgrades * record->upgradeCost, record->upgradeCurrency);
    }
    // Prices follow the level held before the change: going from 1 to 2 costs the 60 of level 1.
    // Snapshots must therefore lie no more than one tap apart, or a later step would be priced by
    // the wrong record.
    const auto grenade = table.GetGrenadeProperties(before.grenadeLevel);
    pay((grenades - before.grenades) * grenade->price, grenade->currency);
    pay((grenadeLevel - before.grenadeLevel) * grenade->upgradeCost, grenade->upgradeCurrency);
    const auto armor = table.GetArmorProperties(before.armorLevel);
    pay((kits - before.kits) * armor->price, armor->currency);
    pay((armorLevel - before.armorLevel) * armor->upgradeCost, armor->upgradeCurrency);
    return cost;
  }
};

TEST_F(ShopManagerNewTest, NoSequenceOfTapsMakesOrLosesMoneyOrGoods) {
  SkipFirstRun(20000, 900);
  OpenMenu();
  // The list includes TopUpCash and WatchSkin although no video is loaded here, so they must
  // neither pay nor grant anything.
  std::vector<std::string> controls = {"Details/Buy",
                                       "Details/UpgradeItem",
                                       "Details/Primary",
                                       "Details/Secondary",
                                       "Strip/Next",
                                       "Strip/Previous",
                                       "Cards/Grenade",
                                       "Cards/Armor",
                                       "ConfirmPurchase/Confirm",
                                       "ConfirmPurchase/Cancel",
                                       "ConfirmUpgrade/Confirm",
                                       "ConfirmUpgrade/Cancel",
                                       "NotEnough/Close",
                                       "NotEnough/TopUpCash",
                                       "Stage/WatchSkin"};
  for (const auto& [key, value] : WeaponProperties::GetInstance().weaponsConfiguration.members()) {
    controls.push_back("Cards/" + key);
  }
  // A fixed seed repeats the same walk, so the tap number in a failure message can be reached
  // again.
  random::Seed(7);
  int purchases = 0;
  int taps = 0;
  for (int tap = 0; tap < 4000; ++tap) {
    // Relies on Range leaving out its upper bound; the size itself would be one past the last
    // control.
    const std::string& control = controls[random::Range(0, static_cast<int>(controls.size()))];
    // Hidden or covered controls are passed over but still use up a round, so taps ends below 4000
    // whenever that happens.
    if (!Hand::CanTap(control)) continue;
    ++taps;
    const Holdings before = Holdings::Now();
    ASSERT_TRUE(hand.Tap(control));
    const Holdings after = Holdings::Now();
    const auto [cash, medals] = after.CostSince(before);
    // A tap that only selects or closes something must give 0 on both sides. Money lost without
    // goods, or goods gained without payment, makes the sides differ.
    ASSERT_EQ(before.cash - after.cash, cash) << "after " << control << ", tap " << tap;
    ASSERT_EQ(before.medals - after.medals, medals) << "after " << control << ", tap " << tap;
    ASSERT_GE(after.cash, 0);
    ASSERT_GE(after.medals, 0);
    // Compared after each tap, so the statistics cannot drift from the store and be put right by a
    // later purchase.
    ASSERT_EQ(statistics().totalCash, after.cash);
    ASSERT_EQ(statistics().totalMedals, after.medals);
    purchases += (cash + medals) > 0 ? 1 : 0;
  }
  // The walk must have bought things for the check to mean anything.
  EXPECT_GT(purchases, 25) << taps;
}

}  // namespace
}  // namespace game
