/*
 * Builds the older shop scene: a menu column at the left, a shop panel with a sliding strip of
 * cards, and two dialogs. ShopManager gets the cards, prices, slots and popups, while
 * MenuTutorialManager gets many of the same objects so that it can point at them and dim the rest.
 * A card's index ties together its table entry, its price, its place in the list and the argument
 * of its buttons. The controller stays inactive until all of this is wired.
 */
#include <fmt/format.h>

#include "content/screens/kit/Kit.h"
#include "content/screens/legacy/OlderScreens.h"
#include "engine/ui/Frame.h"
#include "engine/ui/layout/Group.h"
#include "foundation/GameState.h"
#include "menus/legacy/MenuTutorialManager.h"
#include "menus/legacy/ShopManager.h"

namespace game {
namespace {

using namespace kit;

constexpr Vec2 kCard{236.0f, 320.0f};
// The distance from one card's left edge to the next: 236 of card and a gap of 16. Change it along
// with the card's width, or the cards overlap.
constexpr float kPitch = 252.0f;

/// The cards' names, and their prices in medals.
struct CardFace {
  std::string_view name;
  std::string_view picture;
  int price;
};
// The order matters beyond looks: AddShop hands cards 0 and 1 to the tutorial as its pistol and
// mp5, and the grenade has to stay at olderShop::kGrenadeCard.
constexpr CardFace kCards[olderShop::kCards] = {{"M1911", "Guns/2", 5},
                                                {"MP-5", "Guns/4", 7},
                                                {"AK-47", "Guns/5", 12},
                                                {"Shotgun", "Guns/3", 15},
                                                {"M4", "Guns/6", 20},
                                                {"Sniper Rifle", "Guns/7", 25},
                                                {"Uzi CO2", "Guns/10", 30},
                                                {"Sniper Rifle", "Guns/13", 35},
                                                {"SWAT", "Guns/15", 40},
                                                {"FNP-90", "Guns/16", 45},
                                                {"DSR 50 Sniper", "Guns/18", 60},
                                                {"Grenade", "Guns/Grenade", 2},
                                                {"Armor", "Guns/Armor", 0}};
// The armour card's own price in the table is 0; these two amounts reach the shop through
// armor1Price and armor2Price instead.
constexpr int kArmorFirst = 10;
constexpr int kArmorSecond = 20;

// AddBadge returns the text, but hiding a badge means hiding the plate, which is the text's
// parent. Call this only with a text that has a parent, as the pointer is dereferenced unchecked.
Object& PlateOf(Text& badge) { return *badge.object().parent(); }

/// A card: its plate, name, picture and, fourth, its controls: the equipped mark, the equip
/// button and the buy button, whose label shows the price.
Object& AddShopCard(Object& strip, int index, ShopManager& shop) {
  // The order of the calls below fixes the order of the children: well, name, picture, controls,
  // and within the controls the mark, Equip, Buy. Insert nothing between them without checking who
  // reads children by position.
  const CardFace& face = kCards[index];
  // The strip does no layout of its own, so each card is placed by its index: card 3 starts at 3 *
  // 252 = 756.
  Object& card = AddCard(strip, fmt::format("Card{}", index),
                         Left({kPitch * static_cast<float>(index), 0.0f}, kCard));
  AddColor(card, "Well", Fill(8).Inset(0, 0, 0, 124), kSunken);
  AddText(card, "Name", TopStrip(40, 10), face.name, kHeading.Sized(22));
  AddPicture(card, "Picture", Fill(14).Inset(0, 44, 0, 124), face.picture);
  Object& controls = AddBox(card, "Controls", BottomStrip(116, 10).Inset(12, 0));
  // The mark and Equip both sit at the top of the controls and would overlap if shown together.
  // Buy has the bottom: 116 less two buttons of 52 leaves 12 between them.
  AddBadge(controls, "Equipped", TopStrip(50), "Equipped", kGood);
  Button& equip = AddButton(controls, "Equip", TopStrip(52), "Equip", "check");
  Button& buy = AddPrimaryButton(controls, "Buy", BottomStrip(52), "");
  // The cards share these two methods, and the index bound here is what tells the shop which card
  // was pressed.
  equip.onClick.Add(shop, &ShopManager::EquipGun, index);
  buy.onClick.Add(shop, &ShopManager::UnlockGun, index);
  // The price is stored and not written on the card; the Buy label was left empty for it.
  shop.weaponPrice[index] = face.price;
  return card;
}

void AddPopups(Object& screen, ShopManager& shop) {
  const Dialog confirm = AddDialog(screen, "ConfirmPurchase", "Confirm");
  // The question is left empty here and its text handed to the shop to fill in.
  shop.purchaseText = AddText(confirm.body, "Question", Fill(), "", kBody);
  AddButton(confirm.buttons, "No", {}, "No").onClick.Add(shop, &ShopManager::CancelPurchasePopup);
  AddPrimaryButton(confirm.buttons, "Yes", {}, "Yes")
      .onClick.Add(shop, &ShopManager::ConfirmPurchase);
  shop.ConfirmPurchasePopup = confirm.root.SetActive(false);

  const Dialog short_ = AddDialog(screen, "NotEnoughMedals", "Not enough medals");
  AddLabel(short_.body, Fill(), "Play missions to earn more medals.", kBody);
  // Ok here and No above call the same method, so that method has to serve both dialogs.
  AddPrimaryButton(short_.buttons, "Ok", {}, "Ok")
      .onClick.Add(shop, &ShopManager::CancelPurchasePopup);
  shop.notEnoughMedalsPopup = short_.root.SetActive(false);
}

/// A slot: its first child shows the weapon, its last the caption; the tint marks the edited one.
Object& AddSlot(Object& parent, std::string_view name, const Place& place, Term caption) {
  Object& slot = AddCard(parent, name, place);
  // Must stay the first child, since AddShop takes it with child(0). Guns/4 is only the picture it
  // starts with.
  AddPicture(slot, "Weapon", Fill(10).Inset(0, 0, 0, 34), "Guns/4");
  AddLabel(slot, BottomStrip(30, 4), caption, kCaption);
  // The button is not returned; AddShop gets it back with Require<Button>, which relies on this
  // call.
  MakeButton(slot);
  return slot;
}

void AddShop(Object& screen, ShopManager& shop, MenuTutorialManager& tutorial) {
  Object& panel = AddPanel(screen, "Shop", Fill(kMargin).Inset(380, 110, 0, 0));
  // Left of the two chips, shrinking where the panel is narrow.
  AddLabel(panel, "Title", TopStrip(50, 16).Inset(28, 0, 312, 0), "Armoury", kTitle.Left())
      .style.wraps = false;
  // From the panel's right edge, Medals takes 24 to 154 and Grenades 166 to 296, and the title
  // stops at 312. Widening a chip means moving the other two.
  constexpr Vec2 kChip{130.0f, kChipSize.y};
  shop.toatlMedals = AddChip(panel, "Medals", TopRight({24, 16}, kChip), "UI/Medal");
  shop.totalGrenades = AddChip(panel, "Grenades", TopRight({166, 16}, kChip), "UI/Hud/Grenade");

  Object& view = AddBox(panel, "ScrollView", Fill().Inset(96, 80, 96, 170));
  // The strip is much longer than the view, so without clipping its cards would run across the
  // arrows and out of the panel.
  view.Add<Group>().clips = true;
  shop.scrollView = view.Require<Frame>();
  Object& strip = AddBox(view, "Strip", Fill());
  shop.contentWeapons = strip.Require<Frame>();
  for (int card = 0; card < olderShop::kCards; ++card) {
    // Cards are appended in table order, so weaponsList, weaponPrice and the indices bound to the
    // buttons all agree.
    shop.weaponsList.emplace_back(AddShopCard(strip, card, shop));
  }
  tutorial.grenade = shop.weaponsList[olderShop::kGrenadeCard];
  tutorial.pistol = shop.weaponsList[0];
  tutorial.mp5 = shop.weaponsList[1];

  Button& prev = AddIconButton(panel, "Prev", Left({16, 0}, {68, 68}), "chevron_left");
  Button& next = AddIconButton(panel, "Next", Right({16, 0}, {68, 68}), "chevron_right");
  // Both arrows call one method and differ only in the step bound to them, back or forward by one.
  prev.onClick.Add(shop, &ShopManager::GunSetup, -1);
  next.onClick.Add(shop, &ShopManager::GunSetup, 1);
  // The strip starts on its first card, with nothing before it.
  shop.prevBtnGun = prev.object().SetActive(false);
  shop.nextBtnGun = next.object();

  // The 220 kept free at the right makes room for the armour box, which reaches 24 + 190 = 214 in
  // from that edge.
  Object& slots = AddRow(panel, "Slots", BottomStrip(140, 16).Inset(24, 0, 220, 0), 20);
  Object& primary = AddSlot(slots, "Primary", Sized(220, 136), "Primary");
  Object& secondary = AddSlot(slots, "Secondary", Sized(220, 136), "Secondary");
  primary.Require<Button>().onClick.Add(shop, &ShopManager::SelectPrimary);
  secondary.Require<Button>().onClick.Add(shop, &ShopManager::SelectSecondary);
  shop.selectPrimaryObj = primary;
  shop.selectSecObj = secondary;
  tutorial.primaryTrans = primary;
  tutorial.secondaryTrans = secondary;
  // The tutorial shows what each slot holds once it has been filled.
  tutorial.primaryImage = primary.child(0).SetActive(false);
  tutorial.secondaryImage = secondary.child(0).SetActive(false);

  Object& armour = AddBox(panel, "Armor", BottomRight({24, 24}, {190, 132}));
  AddLabel(armour, "Title", TopStrip(40), "Armor", kCaption);
  AddPicture(armour, "Picture", Fill().Inset(0, 40, 110, 0), "Guns/Armor");
  Object& levels = AddColumn(armour, "Levels", RightStrip(100), 6);
  Object& armourLevels = levels;
  // Three plates of 40 with two gaps of 6 come to 132, exactly the height of the armour box, so a
  // fourth would not fit.
  shop.armorUp1 = PlateOf(AddBadge(armourLevels, "Level1", Sized(96, 40), "Level 1", kSteel));
  shop.armorUp2 = PlateOf(AddBadge(armourLevels, "Level2", Sized(96, 40), "Level 2", kSteel));
  shop.armorUp3 = PlateOf(AddBadge(armourLevels, "Level3", Sized(96, 40), "Level 3", kGood));
  shop.armor1Price = kArmorFirst;
  shop.armor2Price = kArmorSecond;
  // Fade1 belongs to the panel and dims the shop alone; Fade2 belongs to the screen and covers the
  // menu as well. Both come after what they cover.
  tutorial.fade1 = AddBlocker(panel, "Fade1", 0.5f).SetActive(false);
  tutorial.fade2 = AddBlocker(screen, "Fade2", 0.5f).SetActive(false);
}

void AddMenu(Object& screen, MenuTutorialManager& tutorial) {
  Object& column = AddColumn(screen, "Menu", Left({40, -40}, {300, 320}), 14);
  tutorial.shop = AddPrimaryButton(column, "ShopItem", Sized(300, 68), "Shop", "shield").object();
  Button& training = AddButton(column, "TutorialItem", Sized(300, 68), "Training", "school");
  training.onClick.Add(tutorial, &MenuTutorialManager::RunTutorial);
  tutorial.tutorial = training.object();
  tutorial.selectMap = AddButton(column, "MapItem", Sized(300, 68), "Map", "map").object();
  // Stands outside the column, so it can be shown without the menu's buttons. It spans 40 to 108
  // from the bottom, below the column, which starts at 160 on a 720-high screen.
  Button& next = AddPrimaryButton(screen, "Next", BottomLeft({40, 40}, {300, 68}), "Next");
  next.onClick.Add(tutorial, &MenuTutorialManager::ShopTutorialDone);
  tutorial.nextTrans = next.object();
  tutorial.backButton =
      AddIconButton(screen, "Back", TopLeft({kMargin, kMargin}, {72, 72}), "arrow_back").object();
  // Added before the shop panel exists, so it dims the backdrop and the menu but lies beneath the
  // shop.
  tutorial.fade = AddBlocker(screen, "Fade", 0.35f).SetActive(false);
}

}  // namespace

void BuildOlderShopScene() {
  Object& screen = AddScreen("OlderShop");
  AddBackdrop(screen);
  Object& controller = scene::Create("ShopController");
  // Switched off before the components are added and on again only at the end, so that whatever
  // they do on activation finds its handles filled in.
  controller.SetActive(false);
  auto& shop = controller.Add<ShopManager>();
  auto& tutorial = controller.Add<MenuTutorialManager>();
  // The order sets what covers what: the shop comes over the menu's fade, and the dialogs come
  // over both Fade1 and Fade2.
  AddMenu(screen, tutorial);
  AddShop(screen, shop, tutorial);
  AddPopups(screen, shop);
  controller.SetActive(true);
}

}  // namespace game
