/*
 * Runs the older card shop in a scene put together for the test and checks buying, equipping,
 * armour upgrades and the debug purchase. OpenShop writes the balance and the flags to the store,
 * then builds the managers, the screens and the menu controller, and last opens the shop's panel.
 * Tests tap cards and buttons by their paths in the scene. The selected card carries over between
 * taps: the buy, slot and debug actions work on the last card tapped, so a test taps a card first.
 */
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/startup/Managers.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Hand.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "menus/hub/GUIManager.h"
#include "menus/legacy/ClickCheck.h"
#include "menus/legacy/OlderShopKeys.h"
#include "menus/shop/ShopKeys.h"
#include "support/EngineTest.h"
#include "support/WholeOrNothing.h"

namespace game {
namespace {

using GunType = GunInterface::GunType;

/// The older card shop on the menu's controller, beside the current shop, its panel open.
class ClickCheckTest : public EngineTest {
 protected:
  void OpenShop(int medals) {
    // Written before Open, so that the objects created there find these values when they start.
    prefs::SetInt(keys::kFirstTimeLoaded, 1);
    prefs::SetInt(keys::kTotalMedals, medals);
    for (const std::string_view key :
         {keys::kShopTutorial, keys::kTrainingDone, keys::kTutorialComplete}) {
      prefs::SetInt(key, 1);
    }
    prefs::SetInt(keys::kPrimaryWeapon, NumberOf(AllGuns::M1911));
    prefs::SetInt(keys::kSecondaryWeapon, NumberOf(AllGuns::Mp5));
    Open([] {
      Instantiate(ManagersPrefab());
      Object& screen = kit::AddScreen("Menu");
      Object& world = kit::AddScreen("World", -1);
      Object& controller = scene::Create("Menu Controller");
      MenuBuild build{screen, world, controller, controller.Add<GUIManager>()};
      BuildShopScreens(build);
      BuildOlderCardShop(build);
    });
    scene::Find("Menu")->FindChild("OlderCardShop")->SetActive(true);
    Step();
  }

  static ClickCheck& Shop() { return *scene::FindFirst<ClickCheck>(); }
  // The cards in the scene are named by the number of their GunType, so reordering the enum
  // without renaming them would make taps hit another card.
  bool TapCard(GunType card) {
    return hand.Tap(fmt::format("OlderCardShop/Body/Cards/Card{}", static_cast<int>(card)));
  }
  // Reads the object's own flag and not its parents', so a part can count as shown inside a closed
  // panel. An empty handle counts as not shown.
  static bool Shown(const Handle<Object>& object) { return object && object->activeSelf(); }
  static int Medals() { return olderShop::Medals(); }

  Hand hand{[this] { Step(); }};
};

// Killed after each row and each commit, the store holds the medals paid only with the card.
TEST_F(ClickCheckTest, APurchaseAndTheDebugPurchaseAreSavedWhole) {
  OpenShop(50);
  ASSERT_TRUE(TapCard(GunType::MP_5));
  ASSERT_TRUE(hand.Tap("OlderCardShop/Body/Preview/Buy"));
  // Just the tap on Yes runs under the check, since that is the step that pays; choosing the card
  // and opening the question come before it.
  const KillReport bought = ExpectWholeOrNothing(
      dataFolder(), [this] { hand.Tap("OlderCardShop/ConfirmPurchase/Panel/Buttons/Yes"); });
  // The report holds stored values as text, hence the quoted numbers and the stoi below. A missing
  // key makes at() throw.
  EXPECT_EQ(bought.after.at("weapon1"), "1");
  EXPECT_LT(std::stoi(bought.after.at(std::string(keys::kTotalMedals))), 50);

  ASSERT_TRUE(hand.Tap("OlderCardShop/ConfirmPurchase/Panel/Buttons/No"));
  const KillReport forced =
      ExpectWholeOrNothing(dataFolder(), [] { Shop().ForceBuySelectedWeapon(); });
  EXPECT_EQ(forced.after.at("weapon1"), "1");
  // The debug purchase takes the whole balance whatever the card costs.
  EXPECT_EQ(forced.after.at(std::string(keys::kTotalMedals)), "0");
}

TEST_F(ClickCheckTest, ABalanceEqualToThePriceBuysAndLeavesNothing) {
  // Exactly the price of the MP-5, so a check that asked for more medals than the price would fail
  // here.
  OpenShop(7);
  ASSERT_TRUE(TapCard(GunType::MP_5));
  EXPECT_EQ(Shop().previewText->text, "MP-5");
  ASSERT_TRUE(hand.Tap("OlderCardShop/Body/Preview/Buy"));
  ASSERT_TRUE(Shown(Shop().confirmPurchase));
  ASSERT_TRUE(hand.Tap("OlderCardShop/ConfirmPurchase/Panel/Buttons/Yes"));
  EXPECT_EQ(Medals(), 0);
  // The balance is checked twice: as the shop reports it and as the store holds it.
  EXPECT_EQ(prefs::GetInt(keys::kTotalMedals), 0);
  EXPECT_TRUE(olderShop::Owned(1));
  EXPECT_FALSE(Shown(Shop().previewPurchase));

  // With nothing left, the next purchase shows the notice and takes nothing.
  ASSERT_TRUE(TapCard(GunType::AK47));
  ASSERT_TRUE(hand.Tap("OlderCardShop/Body/Preview/Buy"));
  EXPECT_TRUE(Shown(Shop().notEnoughMedals));
  // Called directly, past the notice, so Purchase has to check the balance by itself.
  Shop().Purchase();
  EXPECT_FALSE(olderShop::Owned(2));
  EXPECT_EQ(Medals(), 0);
}

TEST_F(ClickCheckTest, SlotsSwapAndAnUnboughtCardFillsNone) {
  // Both weapons are owned before the shop is built, so the cards can be equipped without buying.
  olderShop::SetOwned(0);
  olderShop::SetOwned(1);
  OpenShop(0);
  GameState& game = GameState::GetInstance();
  ASSERT_TRUE(TapCard(GunType::M1911));
  ASSERT_TRUE(hand.Tap("OlderCardShop/Body/Slots/Primary"));
  ASSERT_TRUE(TapCard(GunType::MP_5));
  ASSERT_TRUE(hand.Tap("OlderCardShop/Body/Slots/Secondary"));
  EXPECT_EQ(game.primaryWeapon, AllGuns::M1911);
  EXPECT_EQ(game.secondaryWeapon, AllGuns::Mp5);
  // The secondary's weapon made primary swaps the two.
  ASSERT_TRUE(hand.Tap("OlderCardShop/Body/Slots/Primary"));
  // The MP-5 is still the selected card and sits in the secondary slot. Moving it to the primary
  // slot sends the M1911 the other way, so the same weapon never fills both.
  EXPECT_EQ(game.primaryWeapon, AllGuns::Mp5);
  EXPECT_EQ(game.secondaryWeapon, AllGuns::M1911);
  EXPECT_EQ(prefs::GetInt(keys::kPrimaryWeapon), NumberOf(AllGuns::Mp5));

  // The shotgun is not owned: the slot keeps its weapon, yet the tap still moves the shop's state
  // to the secondary slot.
  ASSERT_TRUE(TapCard(GunType::Shotgun));
  ASSERT_TRUE(hand.Tap("OlderCardShop/Body/Slots/Secondary"));
  EXPECT_EQ(game.secondaryWeapon, AllGuns::M1911);
  EXPECT_EQ(Shop().state, ClickCheck::clickState::caseSecondary);
}

TEST_F(ClickCheckTest, ArmourTakesTwoUpgradesAndTheLegendsCardsWaitForTheCampaign) {
  OpenShop(100);
  ASSERT_TRUE(TapCard(GunType::Armor));
  EXPECT_TRUE(Shown(Shop().StatsArmor));
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(hand.Tap("OlderCardShop/Body/Armor/Upgrade"));
  EXPECT_EQ(prefs::GetInt(olderShop::kArmorUpgrade), 2);
  // The two upgrades cost 30 medals together.
  EXPECT_EQ(Medals(), 70);
  EXPECT_EQ(Shop().armorUpgradePrice->text, "Upgraded");
  EXPECT_FALSE(Shop().armorUpgradeButton->interactable);
  // Goes around the disabled button: a third upgrade must be turned down by the method itself and
  // cost nothing.
  Shop().UpgradeArmor();
  EXPECT_EQ(Medals(), 70);

  ASSERT_TRUE(TapCard(GunType::FNP90));
  EXPECT_TRUE(Shown(Shop().legendaryLock));
  EXPECT_FALSE(Shown(Shop().previewPurchase));
  // The threshold comes from the game state, so the test follows a change in the number of
  // missions. Tapping the card again is enough to lift the lock; the shop need not be reopened.
  prefs::SetInt(keys::kMissionsCompleted, GameState::GetInstance().totalMissionsHeroic);
  ASSERT_TRUE(TapCard(GunType::FNP90));
  EXPECT_FALSE(Shown(Shop().legendaryLock));
  EXPECT_TRUE(Shown(Shop().previewPurchase));
}

TEST_F(ClickCheckTest, ForceBuyingZeroesTheMedalsAndPassesOverWhatIsNoWeapon) {
  OpenShop(80);
  // A grenade is no weapon to own, so the debug purchase must leave all 80 medals.
  ASSERT_TRUE(TapCard(GunType::Grenade));
  Shop().ForceBuySelectedWeapon();
  EXPECT_EQ(Medals(), 80);
  ASSERT_TRUE(TapCard(GunType::M4));
  Shop().ForceBuySelectedWeapon();
  // The full 80 are gone, not just the price of the M4.
  EXPECT_EQ(Medals(), 0);
  EXPECT_TRUE(olderShop::Owned(4));
}

}  // namespace
}  // namespace game
