/*
 * Builds the card shop, hidden, on the menu's screen and wires it to a ClickCheck added to the
 * menu's controller. The card table becomes two lists in that component, weapon data and card
 * templates, matched by index. The helpers then lay out preview, stats, slots and dialogs, store
 * handles in the component and bind buttons to its methods. Preview, bars and prices start blank,
 * so their contents come from ClickCheck and not from here.
 */
#include <fmt/format.h>

#include "content/screens/kit/Kit.h"
#include "content/screens/menu/MenuScreens.h"
#include "engine/ui/Frame.h"
#include "engine/ui/layout/Group.h"
#include "menus/legacy/ClickCheck.h"
#include "menus/tutorial/Tutorial.h"

namespace game {
namespace {

using namespace kit;

constexpr Vec2 kCard{150.0f, 136.0f};

/// The cards: name, picture, price in medals, and accuracy, damage and range as bar fills.
struct CardFace {
  std::string_view name;
  std::string_view picture;
  int price;
  ClickCheck::WeaponStats stats;
};
// Position is what identifies a card: indices 5 and 7 are both named Sniper Rifle and differ only
// in picture, price and stats, so a lookup by name would be ambiguous.
constexpr CardFace kCards[] = {{"M1911", "Guns/2", 5, {0.45f, 0.30f, 0.30f}},
                               {"MP-5", "Guns/4", 7, {0.55f, 0.40f, 0.45f}},
                               {"AK-47", "Guns/5", 12, {0.50f, 0.60f, 0.60f}},
                               {"Shotgun", "Guns/3", 15, {0.35f, 0.85f, 0.20f}},
                               {"M4", "Guns/6", 20, {0.70f, 0.60f, 0.70f}},
                               {"Sniper Rifle", "Guns/7", 25, {0.85f, 0.80f, 0.90f}},
                               {"Uzi CO2", "Guns/10", 30, {0.55f, 0.55f, 0.50f}},
                               {"Sniper Rifle", "Guns/13", 35, {0.90f, 0.85f, 0.95f}},
                               {"SWAT", "Guns/15", 40, {0.45f, 0.95f, 0.30f}},
                               {"FNP-90", "Guns/16", 45, {0.80f, 0.75f, 0.75f}},
                               {"DSR 50 Sniper", "Guns/18", 60, {0.95f, 0.95f, 1.00f}},
                               {"Grenade", "Guns/Grenade", 2, {0.0f, 0.9f, 0.3f}},
                               {"Armor", "Guns/Armor", 10, {0.0f, 0.0f, 0.0f}}};
// The armour card above also costs 10, but as a literal of its own, so a change to this constant
// does not reach the table.
constexpr int kFirstArmorUpgrade = 10;
constexpr int kSecondArmorUpgrade = 20;

/// A card: a picture, its price, and the marks of a bought card and of one still for sale.
Prefab CardTemplate(int index) {
  // The lambda captures nothing, so the templates all build the same blank card and the index
  // shows only in its name.
  return {fmt::format("Card{}", index), [](Object& card) {
            Put(card, Sized(kCard.x, kCard.y));
            card.Add<Group>();
            card.Add<Image>(SpriteOf(Shape::Card), kRaised);
            auto& gun = card.Add<GunInterface>();
            gun.DescComponent = card.Add<GunDescription>();
            // The picture ends 46 units above the card's bottom, 10 of margin plus 36, which
            // clears the price strip at 4 to 36.
            gun.GunPreview = AddPicture(card, "Picture", Fill(10).Inset(0, 0, 0, 36), Sprite());
            gun.GunPriceText = AddText(card, "Price", BottomStrip(32, 4), "", kCaption);
            // Both marks take the same corner and neither is hidden here, so whatever fills a card
            // has to choose between them.
            gun.purchased =
                AddIcon(card, "Owned", TopRight({8, 8}, {32, 32}), "check_circle", kGood).object();
            gun.notPurchased =
                AddIcon(card, "ForSale", TopRight({8, 8}, {32, 32}), "UI/Medal").object();
          }};
}

void AddPreview(Object& body, ClickCheck& shop) {
  Object& preview = AddPanel(body, "Preview", Share({0, 0.47f}, {0.62f, 1}).Inset(0, 0, 8, 8));
  shop.previewText = AddText(preview, "Name", TopLeft({24, 16}, {420, 44}), "", kTitle.Left());
  shop.previewImage = AddPicture(preview, "Picture", Fill(24).Inset(0, 56, 0, 70), Sprite());
  Button& buy =
      AddPrimaryButton(preview, "Buy", BottomRight({24, 16}, {240, 60}), "Buy", "UI/Medal");
  // Buy binds the popup method, with true as its fixed argument; Purchase itself is bound only to
  // the Yes button in AddPopups.
  buy.onClick.Add(shop, &ClickCheck::ConfirmPurchasePopup, true);
  shop.previewPurchase = buy.object();
  // Shares its corner with Buy and is wider, so the two would overlap if shown together;
  // ClickCheck gets a handle to each.
  Object& lock = AddBox(preview, "LegendaryLock", BottomRight({24, 16}, {320, 60}));
  AddIcon(lock, "Lock", LeftStrip(48), "UI/Lock", kMuted);
  AddLabel(lock, Fill().Inset(56, 0, 0, 0), "Finish the campaign to buy", kSmall.Left());
  shop.legendaryLock = lock;
}

void AddStats(Object& body, ClickCheck& shop) {
  Object& stats = AddPanel(body, "Stats", Share({0.62f, 0.47f}, {1, 1}).Inset(8, 0, 0, 8));
  // Pairs each caption with the member that receives its bar. On a 720-high screen the panel is
  // about 303 units high, so a fourth bar, at 24 + 3 * 84 + 36 = 312 from the top, would fall
  // outside it.
  const std::pair<Term, Handle<Image> ClickCheck::*> bars[] = {{"Accuracy", &ClickCheck::accuracy},
                                                               {"Damage", &ClickCheck::damage},
                                                               {"Range", &ClickCheck::range}};
  float y = 24.0f;
  for (const auto& [term, field] : bars) {
    AddLabel(stats, TopLeft({24, y}, {300, 30}), term, kCaption.Left());
    shop.*field = AddBar(stats, term, TopStrip(14, y + 36).Inset(24, 0), kAmber, 0.0f);
    y += 84.0f;
  }
  shop.StatsPanel = stats;

  // Takes the same rectangle as the stats panel, so only one of the two can be on view at a time;
  // this one starts hidden.
  Object& armour = AddPanel(body, "Armor", Share({0.62f, 0.47f}, {1, 1}).Inset(8, 0, 0, 8));
  AddLabel(armour, TopLeft({24, 24}, {300, 30}), "Armor", kCaption.Left());
  shop.upgrade = AddBar(armour, "Level", TopStrip(14, 60).Inset(24, 0), kGood, 0.0f);
  Button& upgrade = AddButton(armour, "Upgrade", Bottom({0, 24}, {280, 64}), "");
  upgrade.onClick.Add(shop, &ClickCheck::UpgradeArmor);
  shop.armorUpgradeButton = upgrade;
  // The button was made without words, and its label is kept as the place where the price goes.
  shop.armorUpgradePrice = LabelOf(upgrade);
  shop.armorMedalIcon =
      AddIcon(upgrade.object(), "Medal", Left({16, 0}, {36, 36}), "UI/Medal").object();
  shop.greenSprite = SpriteOf(Shape::Button);
  shop.StatsArmor = armour.SetActive(false);
}

void AddSlots(Object& body, ClickCheck& shop) {
  Object& slots = AddRow(body, "Slots", BottomStrip(110).Inset(0, 0, 0, 0), 16);
  // The flag picks the fields and the handler for each slot, so both share one layout; primary is
  // added first and leads the row.
  for (const bool primary : {true, false}) {
    Object& slot = AddCard(slots, primary ? "Primary" : "Secondary", Sized(300, 100));
    (primary ? shop.primaryImage : shop.secondaryImage) =
        AddPicture(slot, "Weapon", Fill(10).Inset(0, 0, 120, 0), Sprite());
    AddLabel(slot, RightStrip(120), primary ? "Primary" : "Secondary", kCaption);
    (primary ? shop.primarySelect : shop.secondarySelect) =
        AddShape(slot, "Chosen", Fill(), Shape::Outline, kAmber).object().SetActive(false);
    MakeButton(slot).onClick.Add(
        shop, primary ? &ClickCheck::SelectPrimary : &ClickCheck::SelectSecondary);
  }
}

void AddPopups(Object& panel, ClickCheck& shop) {
  // The dialogs hang under the shop's panel, so they vanish with it when Back hides it. AddDialog
  // leaves them shown, hence the SetActive(false) on each root, which covers the blocker too.
  const Dialog confirm = AddDialog(panel, "ConfirmPurchase", "Buy this?");
  AddLabel(confirm.body, Fill(), "It costs medals that you have earned.", kBody);
  AddButton(confirm.buttons, "No", {}, "No").onClick.Add(shop, &ClickCheck::VanishConfirmPurchase);
  AddPrimaryButton(confirm.buttons, "Yes", {}, "Yes").onClick.Add(shop, &ClickCheck::Purchase);
  shop.confirmPurchase = confirm.root.SetActive(false);

  // The trailing underscore is needed because short is a keyword.
  const Dialog short_ = AddDialog(panel, "NotEnoughMedals", "Not enough medals");
  AddLabel(short_.body, Fill(), "Play missions to earn more medals.", kBody);
  AddPrimaryButton(short_.buttons, "Ok", {}, "Ok").onClick.Add(shop, &ClickCheck::vanishNotEnough);
  shop.notEnoughMedals = short_.root.SetActive(false);
}

}  // namespace

void BuildOlderCardShop(MenuBuild& build) {
  auto& shop = build.controller.Add<ClickCheck>();
  // One pass fills both lists, which keeps their entries in step: index 2 gives the AK-47 at 12
  // medals and the template Card2.
  for (int index = 0; index < std::ssize(kCards); ++index) {
    const CardFace& face = kCards[index];
    shop.WeaponList.push_back(
        {std::string(face.name), Sprite(face.picture), face.price, face.stats});
    shop.ScrollItem.push_back(CardTemplate(index));
  }
  shop.ArmorUpgradePrices = {kFirstArmorUpgrade, kSecondArmorUpgrade};

  Object& panel = AddBox(build.screen, "OlderCardShop");
  AddBackdrop(panel);
  const TitleBar bar = AddTitleBar(panel, "Armoury");
  // The capture refers to the panel object and not to a local, so it stays valid after this
  // function returns, for as long as the panel exists.
  bar.back.onClick.Add([&panel] { panel.SetActive(false); });
  shop.grenadeLabel = AddChip(bar.right, "Grenades", Sized(120, kChipSize.y), "UI/Hud/Grenade");
  shop.armorLabel = AddChip(bar.right, "Armour", Sized(120, kChipSize.y), "UI/Hud/Armor");
  shop.medalLabel = AddChip(bar.right, "Medals", Sized(kChipSize.x, kChipSize.y), "UI/Medal");

  Object& body = AddBox(panel, "Body", BelowTitleBar());
  AddPreview(body, shop);
  AddStats(body, shop);
  // On a 720-high screen the body is 588 high, and 0.47 of that is 276. Less 8 above and 118
  // below, about 150 is left for cards of 136; the 118 holds the slots' 110 and a gap of 8.
  const ScrollList strip =
      AddScrollRow(body, "Cards", Share({0, 0}, {1, 0.47f}).Inset(0, 8, 0, 118), 12);
  shop.ScrollContent = strip.content;
  shop.contentRect = strip.content.Require<Frame>();
  shop.itemWidth = 0.0f;  // The row grows with its cards.
  AddSlots(body, shop);
  AddPopups(panel, shop);
  // The tutorial is optional, but it is linked only if it is already on the controller when this
  // runs.
  if (auto* tutorial = build.controller.Get<Tutorial>()) tutorial->olderShopContent = strip.content;
  // Hidden last, with everything wired. Back hides it again without destroying anything, so it can
  // be reopened by activating it.
  panel.SetActive(false);
}

}  // namespace game
