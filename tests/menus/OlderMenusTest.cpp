/*
 * Exercises two older screens, the template menu and the medal shop, partly through taps and
 * partly by calling their methods directly. Template tests open the scene themselves, so one can
 * store a damaged value first; shop tests get theirs from SetUp. In the shop a purchase takes two
 * calls, UnlockGun to ask and ConfirmPurchase to pay, and an equip goes to the slot selected last.
 * Results are read from the screens, the stored preferences and the shared game state.
 */
#include "content/screens/legacy/OlderScreens.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Hand.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "menus/legacy/MenuTutorialManager.h"
#include "menus/legacy/OlderShopKeys.h"
#include "menus/legacy/ShopManager.h"
#include "menus/legacy/TemplateMenu.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class OlderMenusTest : public EngineTest {
 protected:
  static MenuController1& Template() { return *scene::FindFirst<MenuController1>(); }
  static ShopManager& Shop() { return *ShopManager::instance; }
  static bool Shown(const Handle<Object>& object) { return object && object->activeSelf(); }

  Hand hand{[this] { Step(); }};
};

TEST_F(OlderMenusTest, TheTemplateOpensEveryMapAndWeaponAndShowsTheFirstLevelsLater) {
  Open(BuildOlderMenuScene);
  for (int map = 1; map < MenuController1::kMaps; ++map) {
    EXPECT_EQ(prefs::GetInt(MenuController1::MapKey(map)), 1);
  }
  EXPECT_EQ(prefs::GetInt(MenuController1::GunKey(19)), 1);
  EXPECT_EQ(prefs::GetInt("currentMap"), 0);
  EXPECT_EQ(prefs::GetInt(keys::CampaignCompleted(2)), CampaignUnlock::kLevels);
  EXPECT_FALSE(Shown(Template().Levels[0]));
  StepFor(1.1f);
  EXPECT_TRUE(Shown(Template().Levels[0]));
  EXPECT_FALSE(scene::FindWithTag(MenuController::kFadeTag));

  // Campaign 4 has never been played: only its first level is open.
  Template().Levels[3]->SetActive(true);
  // Gives the newly active panel a frame to work out which levels are open.
  Step();
  const auto& fourth = *Template().Levels[3]->Get<CampaignUnlock>();
  // A level has an open and a locked picture: with a count of 1, index 0 shows as open and index 1
  // as locked.
  EXPECT_EQ(fourth.unlockedCount, 1);
  EXPECT_TRUE(Shown(fourth.unlocked[0]));
  EXPECT_FALSE(Shown(fourth.unlocked[1]));
  EXPECT_TRUE(Shown(fourth.locked[1]));
}

TEST_F(OlderMenusTest, TheMapCarouselStopsAtItsEndsAndNamedMessagesReachIt) {
  prefs::SetInt("currentMap", 42);  // Damaged: the first map it is.
  Open(BuildOlderMenuScene);
  ASSERT_TRUE(hand.Tap("MainGui/Buttons/Maps"));
  EXPECT_TRUE(Shown(Template().mapGui));
  ASSERT_TRUE(hand.Tap("MapGui/Maps/Prev"));
  EXPECT_EQ(Template().mapIndex, 0);
  // From 0, kMaps - 1 taps reach the last map, index 7, where the next button goes away.
  for (int i = 0; i < MenuController1::kMaps - 1; ++i) ASSERT_TRUE(hand.Tap("MapGui/Maps/Next"));
  EXPECT_EQ(Template().mapIndex, MenuController1::kMaps - 1);
  EXPECT_TRUE(Shown(Template().Maps[7]));
  EXPECT_FALSE(Shown(Template().Maps[6]));
  EXPECT_FALSE(Shown(Template().nextButton));

  Template().Receive("BackMap");
  EXPECT_EQ(Template().mapIndex, MenuController1::kMaps - 2);
  EXPECT_TRUE(Shown(Template().nextButton));
  // An unknown name must be ignored: the selection below still stores the map that BackMap moved
  // to.
  Template().Receive("NoSuchOperation");
  ASSERT_TRUE(hand.Tap("MapGui/Maps/Buttons/Select"));
  EXPECT_EQ(prefs::GetInt("currentMap"), MenuController1::kMaps - 2);
  EXPECT_FALSE(Shown(Template().mapGui));
}

/// The older shop starts a fresh store with its own grant, and its tutorial waits for purchases.
class OlderShopTest : public OlderMenusTest {
 protected:
  void SetUp() override {
    Open(BuildOlderShopScene);
    // One frame lets the shop start up before a test reads its grant and layout.
    Step();
  }
  std::string Tap(std::string_view path) {
    EXPECT_TRUE(hand.Tap(path)) << path;
    return path.data();
  }
};

TEST_F(OlderShopTest, PurchasesCostTheirPriceOnceAndNeverMoreThanTheBalance) {
  EXPECT_EQ(olderShop::Medals(), 300);
  EXPECT_EQ(prefs::GetInt(keys::kGrenades), 1);

  Tap("Shop/ScrollView/Strip/Card0/Controls/Buy");
  EXPECT_TRUE(Shown(Shop().ConfirmPurchasePopup));
  Tap("ConfirmPurchase/Panel/Buttons/Yes");
  // The first card costs 5 of the 300 medals. The two armour upgrades below cost 30 together,
  // which gives 295 - 30 = 265.
  EXPECT_EQ(olderShop::Medals(), 295);
  EXPECT_TRUE(olderShop::Owned(0));
  EXPECT_FALSE(Shown(Shop().ConfirmPurchasePopup));

  // Armour: two upgrades, then the top level is neither offered nor paid for.
  for (int level = 1; level <= 2; ++level) {
    Shop().UnlockGun(olderShop::kArmorCard);
    Shop().ConfirmPurchase();
    EXPECT_EQ(prefs::GetInt(olderShop::kArmorUpgrade), level);
  }
  EXPECT_EQ(olderShop::Medals(), 265);
  EXPECT_TRUE(Shown(Shop().armorUp3));
  Shop().UnlockGun(olderShop::kArmorCard);
  EXPECT_FALSE(Shown(Shop().ConfirmPurchasePopup));
  Shop().EquipGun(olderShop::kArmorCard);
  // Nothing is waiting to be bought at the top level, so a confirmation must charge nothing.
  Shop().ConfirmPurchase();
  EXPECT_EQ(olderShop::Medals(), 265);
  EXPECT_EQ(prefs::GetInt(olderShop::kArmorUpgrade), 2);

  olderShop::SetMedals(10);
  Shop().UnlockGun(10);
  EXPECT_TRUE(Shown(Shop().notEnoughMedalsPopup));
  // Raises the popup directly, not by way of UnlockGun, which has just refused. Confirming must
  // still neither spend the 10 medals nor hand over card 10.
  Shop().ShowConfirmPurchasePopup(0);
  Shop().ConfirmPurchase();
  EXPECT_EQ(olderShop::Medals(), 10);
  EXPECT_FALSE(olderShop::Owned(10));
}

TEST_F(OlderShopTest, EquippingTheOtherSlotsWeaponSwapsTheSlots) {
  Shop().weaponPrice[1] = 0;
  Shop().UnlockGun(1);
  Shop().ConfirmPurchase();
  Shop().SelectPrimary();
  Shop().EquipGun(1);
  GameState& state = GameState::GetInstance();
  EXPECT_EQ(state.primaryWeapon, AllGuns::Mp5);
  EXPECT_EQ(prefs::GetInt("primaryWeapon"), 1);
  // Mp5 is in the primary slot now. Putting it in the secondary as well would leave it in both, so
  // the old secondary weapon has to move to the primary.
  const AllGuns before = state.secondaryWeapon;
  Shop().SelectSecondary();
  Shop().EquipGun(1);
  EXPECT_EQ(state.secondaryWeapon, AllGuns::Mp5);
  EXPECT_EQ(state.primaryWeapon, before);
  EXPECT_EQ(prefs::GetInt(keys::kSecondaryWeapon), NumberOf(AllGuns::Mp5));
}

TEST_F(OlderShopTest, ArrowsSlideTheStripACardAtATimeWithinItsEndsAndTheTutorialFollowsPurchases) {
  const auto left = [](int card) {
    return Shop().weaponsList[card]->Require<Frame>().ScreenRect().min.x;
  };
  // Card 1 starts in the middle, so its left edge is the mark that later cards are measured
  // against.
  const float middle = left(1);
  const float pitch = left(2) - left(1);
  ASSERT_GT(pitch, 100.0f);
  EXPECT_FALSE(Shown(Shop().prevBtnGun));

  // Next brings the following card to the middle in 17 steps of the physics clock, the first of
  // them in the frame of the tap.
  const float before = left(2);
  Tap("Shop/Next");
  int moves = left(2) != before ? 1 : 0;
  // Forty frames are far more than 17 steps need, so a strip that ran on too long would be counted
  // too.
  for (int frame = 0; frame < 40; ++frame) {
    const float before = left(2);
    Step();
    if (left(2) != before) ++moves;
  }
  EXPECT_EQ(moves, 17);
  EXPECT_EQ(Shop().gunIndex, 2);
  EXPECT_NEAR(left(2), middle, 0.5f);
  EXPECT_TRUE(Shown(Shop().prevBtnGun));
  Tap("Shop/Prev");
  StepFor(0.5f);
  EXPECT_NEAR(left(1), middle, 0.5f);
  EXPECT_FALSE(Shown(Shop().prevBtnGun));

  // Past either end the strip stays on its last card.
  Shop().GunSetup(-1);
  for (int i = 0; i < 20; ++i) Shop().GunSetup(1);
  StepFor(0.5f);
  // The middle runs from card 1 to kCards - 2, so a card remains on either side, and twenty calls
  // cannot push it further.
  EXPECT_EQ(Shop().gunIndex, olderShop::kCards - 2);
  EXPECT_NEAR(left(olderShop::kCards - 2), middle, 0.5f);
  EXPECT_FALSE(Shown(Shop().nextBtnGun));

  // Without "ShopTut" the older tutorial runs: buying the pistol equips it.
  auto& tutorial = *scene::FindFirst<MenuTutorialManager>();
  EXPECT_FALSE(Shown(tutorial.nextTrans));
  Shop().UnlockGun(0);
  Shop().ConfirmPurchase();
  Step();
  // The tutorial has seen the purchase by the next frame, and the pistol sits in the secondary
  // slot without an equip call from the test.
  EXPECT_EQ(tutorial.shopEventNumber, 3);
  EXPECT_TRUE(Shown(tutorial.primaryImage));
  EXPECT_EQ(GameState::GetInstance().secondaryWeapon, AllGuns::M1911);
}

TEST_F(OlderShopTest, TheTrainingButtonStartsTheTraining) {
  // The fixture registers no training scene, so an empty one is put in place before the button
  // loads it.
  scene::Register(scenes::kTutorial, [] {});
  Tap("Menu/TutorialItem");
  Step();
  EXPECT_EQ(GameState::GetInstance().currentMission, AllMissions::k_Tutorial);
  EXPECT_TRUE(GameState::GetInstance().isInTutorial);
  EXPECT_EQ(scene::CurrentName(), scenes::kTutorial);
}

}  // namespace
}  // namespace game
