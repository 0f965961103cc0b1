// The weapon shop: a strip of cards along the bottom, a large preview with its figures above it,
// and the confirmations; and the first run's cues that lead through it.
#include <array>

#include "content/screens/menu/MenuScreens.h"
#include "foundation/GameState.h"
#include "menus/hub/GUIManager.h"
#include "menus/shop/PreviewGlowAnimation.h"
#include "menus/shop/ShopManagerNew.h"
#include "menus/shop/ShopScaling.h"
#include "menus/shop/WeaponScrollItem.h"
#include "menus/tutorial/Tutorial.h"

namespace game {
namespace {

using namespace kit;
using State = ShopManagerNew::TutorialState;

// The width also goes to the shop as cardWidth, which it uses to space the strip, so the two
// cannot drift apart.
constexpr Vec2 kCardSize{210.0f, 172.0f};
// Holds a card of 172 with 8 units of padding above and below, 188 in all. The preview ends 12
// units above the strip.
constexpr float kStripHeight = 200.0f;
// Five pips of 32 and four gaps of 6 take 184 of the 200 units that their row has.
constexpr int kLevelPips = 5;
/// The older card shop has twelve weapons and the armour.
constexpr int kOlderShopCards = 13;
/// The main panel's items that the first run fades, in the order that it names them.
constexpr std::array<std::string_view, 5> kMainMenuItems = {"Campaign", "Shop", "Statistics",
                                                            "Leaderboard", "Training"};

// Returns the object it hides, so that a part can be built, hidden and stored in one expression.
Object& Hide(Object& object) { return object.SetActive(false); }

/// A button's label that follows the player's language, chosen before or after the shop is built.
Text& AddButtonLabel(Button& button, const Place& place, Term term, const Type& type) {
  // For buttons made with an empty caption, whose text the shop has to hold. The object is named
  // Label whatever its term is.
  Text& label = AddLabel(button.object(), place, term, type);
  label.object().SetName("Label");
  return label;
}

/// An icon with an amount after it; the amount is returned, the icons are set on the tag.
Text& AddPrice(Object& parent, Name name, const Place& place, Handle<Object>& cash,
               Handle<Object>& medal, const Type& type = kNumber) {
  // The two currency icons share one spot, and the medal starts hidden, so a fresh tag reads as
  // cash. The icon grows with the type: at size 22 it is 25.3 wide and the amount starts at 33.3.
  // The cash and medal parameters are outputs.
  Object& row = AddBox(parent, name, place);
  const float side = type.style.size * 1.15f;
  cash = AddPicture(row, "Cash", Left({0, 0}, Vec2{side}), "UI/Cash").object();
  medal = Hide(AddPicture(row, "Medal", Left({0, 0}, Vec2{side}), "UI/Medal").object());
  return AddText(row, "Amount", Fill().Inset(side + 8, 0, 0, 0), "0", type.Left());
}

/// An amber word with a bouncing arrow, pointing down at what the first run wants touched.
Object& AddCue(Object& parent, Name name, const Place& place, Term term) {
  // The group lets touches through, so the cue never blocks the thing it points at. It is returned
  // hidden; the inset of 48 keeps the word clear of the arrow.
  Object& cue = AddBox(parent, name, place);
  cue.Add<Group>().catchesTouches = false;
  AddLabel(cue, Fill().Inset(0, 0, 48, 0), term, Capitals(20, kAmber).Right().Shadowed());
  AddIcon(cue, "Arrow", Right({0, 0}, {40, 40}), "arrow_downward", kAmber)
      .object()
      .Add<Throb>(1.2f);
  return Hide(cue);
}

/// A ring around a card that the first run wants tapped, with a word at its top.
Object& AddCardCue(Object& card, Term term) {
  // Covers the whole card, so it too must let touches through or the card could not be tapped. The
  // ring stands 3 units outside the card's edge.
  Object& cue = AddBox(card, "Cue", Fill());
  cue.Add<Group>().catchesTouches = false;
  AddShape(cue, "Ring", Fill(-3), Shape::Outline, kAmber).object().Add<Throb>(1.03f, 0.5f);
  Object& tag = AddShape(cue, "Tag", TopLeft({8, 8}, {70, 26}), Shape::Pill, kAmber).object();
  AddLabel(tag, Fill().Inset(6, 2), term, Capitals(16, kInk));
  return Hide(cue);
}

// The cards.

Prefab WeaponCard() {
  // The builder runs on the root of each new card. It leaves name and picture empty and keeps the
  // changing parts in the card's component.
  return {"Weapon", [](Object& root) {
            Put(root, Sized(kCardSize.x, kCardSize.y));
            AddShape(root, "Plate", Fill(), Shape::Card, kRaised);
            auto& card = root.Add<WeaponScrollItem>();
            Object& stage = AddBox(root, "Stage", Fill().Inset(10, 30, 10, 40));
            AddPicture(stage, "Light", Fill(-6), "UI/Glow", kSteel.WithAlpha(0.35f))
                .object()
                .Add<Scrollitems>();
            card.gunImage = AddPicture(stage, "Picture", Fill(), Sprite());
            // Sits on the stage, so the picture and its light swell while the name and price stay
            // still. It starts switched off.
            Throb& pulse = stage.Add<Throb>(1.1f, 1.0f, 0.9f);
            pulse.SetEnabled(false);
            card.pulse = pulse;
            card.gunName = AddText(root, "Name", BottomStrip(34, 8).Inset(14, 0, 14, 0), "",
                                   Capitals(20).Left());
            // Starts 40 units from the right edge to leave room for the lock, which takes 10 to
            // 36.
            Object& price = AddBox(root, "Price", TopRight({40, 8}, {84, 28}));
            card.gunPrice =
                AddPrice(price, "Tag", Fill(), card.cashImage, card.medalImage, kNumber.Sized(22));
            card.lockImage =
                AddIcon(root, "Lock", TopRight({10, 9}, {26, 26}), "lock", kMuted).object();
            Object& badge =
                AddShape(root, "Badge", TopLeft({8, 8}, {118, 28}), Shape::Pill, kAmber).object();
            card.selectionText =
                AddText(badge, "Label", Fill().Inset(8, 2), "", Capitals(17, kInk));
            // Hiding the badge hides the selection text in it as well, so setting that text alone
            // shows nothing.
            Hide(badge);
            card.hint = AddCardCue(root, "Tap");
            // No click is bound here; the card gets its button, and what a tap does has to be
            // attached to each card made from it.
            MakeButton(root);
          }};
}

// The cards for the grenade and the armour: 168 wide, four fifths of a weapon's, at the same
// height so that they line up in the strip. With no lock to clear, the price sits 10 units from
// the edge.
Prefab SmallCard() {
  return {"Item", [](Object& root) {
            Put(root, Sized(kCardSize.x * 0.8f, kCardSize.y));
            AddShape(root, "Plate", Fill(), Shape::Card, kRaised.Scaled(0.85f));
            auto& card = root.Add<GrenadeScrollItem>();
            Object& stage = AddBox(root, "Stage", Fill().Inset(18, 30, 18, 40));
            AddPicture(stage, "Light", Fill(-6), "UI/Glow", kSteel.WithAlpha(0.35f))
                .object()
                .Add<Scrollitems>();
            card.gunImage = AddPicture(stage, "Picture", Fill(), Sprite());
            card.gunName = AddText(root, "Name", BottomStrip(34, 8).Inset(12, 0, 12, 0), "",
                                   Capitals(20).Left());
            card.gunPrice = AddPrice(root, "Price", TopRight({10, 8}, {70, 28}), card.cashImage,
                                     card.medalImage, kNumber.Sized(22));
            // The grenade and the armour make no click of their own.
            root.Add<Button>();
          }};
}

// The preview.

Slider& AddFigure(Object& parent, Name name, float top, Term term, IconName icon) {
  // One line of the performance box: icon, caption and gauge. Lines are 34 high, so the tops 38,
  // 72 and 106 follow without a gap and the last ends at 140, the height of the box.
  Object& row = AddBox(parent, name, TopStrip(34, top));
  AddIcon(row, "Icon", Left({0, 0}, {26, 26}), icon, kMuted);
  AddLabel(row, LeftStrip(120, 36), term, kCaption.Left());
  return AddGauge(row, "Bar", Fill().Inset(160, 11, 4, 11));
}

// Fills the left half of the preview and gives the shop its handles to the picture, the glow, the
// name, the level and the skin buttons.
void AddStage(ShopManagerNew& shop, Object& area) {
  Object& stage = AddCard(area, "Stage", Fill(), kSunken.WithAlpha(0.75f));
  AddPicture(stage, "Rays", Center({0, 6}, {520, 300}), "UI/Glow", kAmber.WithAlpha(0.12f))
      .object()
      .Add<WeaponSizesWithScreen>();
  // The glow takes exactly the picture's place and is made first, so it lies behind the picture
  // and lines up with it.
  shop.gunGlow = AddPicture(stage, "Glow", Fill().Inset(40, 60, 40, 70), Sprite());
  shop.gunImage = AddPicture(stage, "Picture", Fill().Inset(40, 60, 40, 70), Sprite());
  Object& glowFlash =
      AddPicture(stage, "Sparkle", Center({0, 0}, {380, 380}), "UI/Rays", kAmber.WithAlpha(0.35f))
          .object();
  glowFlash.Add<Spin>(40.0f);
  shop.upgradeParticles = glowFlash;
  shop.gunGlow->object().Add<PreviewGlowAnimation>();

  shop.gunName = AddText(stage, "Name", TopLeft({24, 14}, {420, 46}), "", kTitle.Left());
  Object& pips = AddRow(stage, "Level", TopLeft({26, 62}, {200, 18}), 6);
  pips.Require<LineLayout>().alignment.x = 0.0f;
  for (int i = 0; i < kLevelPips; ++i) {
    Object& socket = AddShape(pips, fmt::format("Pip {}", i), Sized(32, 12), Shape::Round,
                              kSteel.WithAlpha(0.6f))
                         .object();
    // The shop gets the lit part, not the socket. Hiding it leaves the dim socket in place, so the
    // highest level can still be read. The list runs from left to right, as the row lays them out.
    shop.weaponLevelImages.emplace_back(
        AddShape(socket, "Lit", Fill(), Shape::Round, kAmber).object());
  }

  // The skin: an offer to watch for it, or the choice between the two looks.
  Object& skin = AddBox(stage, "Skin", BottomLeft({16, 14}, {360, 60}));
  // The offer and the choice share this box: the trim and the watch button span 0 to 104 and 112
  // to 342, the two look buttons 0 to 160 and 172 to 332. They overlap, so the shop must show one
  // set at a time.
  shop.gunSkin = AddPicture(skin, "Trim", Left({0, 0}, {104, 56}), Sprite());
  Button& watch =
      AddButton(skin, "WatchSkin", Left({112, 0}, {230, 52}), "Get skin", "play_circle_filled");
  watch.onClick.Add(shop, &ShopManagerNew::WatchAdToGetSkin);
  shop.buySkin = watch.object();
  Button& plain = AddButton(skin, "DefaultSkin", Left({0, 0}, {160, 52}), {}, "palette");
  shop.defaultSkinText =
      AddButtonLabel(plain, Fill().Inset(48, 6, 10, 6), "Standard", Capitals(18).Left());
  plain.onClick.Add(shop, &ShopManagerNew::SetDefaultSkin);
  Button& custom = AddButton(skin, "CustomSkin", Left({172, 0}, {160, 52}), {}, "brush");
  shop.customSkinText =
      AddButtonLabel(custom, Fill().Inset(48, 6, 10, 6), "Skin", Capitals(18).Left());
  custom.onClick.Add(shop, &ShopManagerNew::SetCustomSkin);
}

// Fills the right half. The figures of a weapon and the count of an item take the same place at
// the top, with the item's box hidden at first; the shop switches between the two.
void AddDetails(ShopManagerNew& shop, Object& area) {
  Object& details = AddPanel(area, "Details", Fill());
  Object& stats = AddBox(details, "Stats", TopStrip(140, 12).Inset(22, 0));
  AddSectionHeading(stats, TopStrip(30), "Performance");
  shop.damageSlider = AddFigure(stats, "Damage", 38, "Damage", "whatshot");
  shop.rangeSlider = AddFigure(stats, "Range", 72, "Range", "straighten");
  shop.accuracySlider = AddFigure(stats, "Accuracy", 106, "Accuracy", "gps_fixed");
  shop.statsPanel = stats;
  Object& info = Hide(AddBox(details, "Kit", TopStrip(140, 12).Inset(22, 0)));
  AddSectionHeading(info, TopStrip(30), "In your kit");
  shop.itemOwned = AddText(info, "Owned", TopStrip(44, 40), "", kNumber.Sized(40).Left());
  shop.itemDescription = AddText(info, "About", TopStrip(50, 88), "", kSmall.Left().Top());
  shop.itemInfo = info;

  // The 196 units are divided by hand: the price down to 44, the buy button from 52 to 116, and
  // the bottom row from 140 to 196.
  Object& buying = AddBox(details, "Buying", BottomStrip(196, 14).Inset(22, 0));
  Object& price = AddBox(buying, "Price", TopStrip(44));
  Object& tag = AddBox(price, "Tag", Fill());
  AddLabel(tag, LeftStrip(110), "Price", kCaption.Left());
  shop.gunPrice = AddPrice(tag, "Amount", Fill().Inset(110, 2, 0, 2), shop.cashImage,
                           shop.medalImage, kNumber.Sized(34));
  // Takes the buy button's place, so it starts hidden and is meant to be shown instead of that
  // button.
  Object& full = AddCard(buying, "FullyUpgraded", TopStrip(64, 52), kSunken.WithAlpha(0.6f));
  AddIcon(full, "Icon", Left({18, 0}, {34, 34}), "verified", kGood);
  AddLabel(full, Fill().Inset(64, 8, 16, 8), "Fully upgraded", Capitals(24, kGood).Left());
  shop.fullyUpgradedText = Hide(full);

  Button& buy = AddPrimaryButton(buying, "Buy", TopStrip(64, 52), {}, "shopping_cart");
  // One button carries both words in the same place, Upgrade hidden at first. The click is the
  // same for both, so whether it buys or upgrades is for the shop to decide.
  shop.buyText =
      AddLabel(buy.object(), Fill().Inset(64, 8, 16, 8), "Buy", Capitals(26, kInk)).object();
  shop.upgradeText = Hide(
      AddLabel(buy.object(), Fill().Inset(64, 8, 16, 8), "Upgrade", Capitals(26, kInk)).object());
  buy.onClick.Add(shop, &ShopManagerNew::ConfirmPurchasePopup);
  shop.buyButton = buy.object();
  buy.object().Add<Throb>(1.05f).SetEnabled(false);
  // The buy button has a single pulse, and two steps of the first run share it: the one after
  // choosing a primary weapon and the one after choosing a secondary. The list must have its full
  // size before this, which BuildShopScreens sees to.
  shop.tutorialStateAnimators[ShopManagerNew::Index(State::primary_selected)] =
      buy.object().Get<Throb>();
  shop.tutorialStateAnimators[ShopManagerNew::Index(State::secondary_selected)] =
      buy.object().Get<Throb>();
  // Unlike the pulse, the arrows are separate objects, one for each step, in the same place beside
  // the price. Both come back hidden.
  shop.tutorialStateArrows[ShopManagerNew::Index(State::primary_selected)] =
      AddCue(price, "BuyFirst", RightStrip(220), "Buy it");
  shop.tutorialStateArrows[ShopManagerNew::Index(State::secondary_selected)] =
      AddCue(price, "BuySecond", RightStrip(220), "Buy it");

  Object& equip = AddRow(buying, "Equip", BottomStrip(56), 12);
  // The buttons in this row give a width of 0 and get equal halves of it.
  equip.Require<LineLayout>().sharesEqually = true;
  Button& primary = AddButton(equip, "Primary", Sized(0, 56), {}, "looks_one");
  shop.primaryText =
      AddButtonLabel(primary, Fill().Inset(52, 8, 10, 8), "Primary", Capitals(20).Left());
  primary.onClick.Add(shop, &ShopManagerNew::SelectPrimary);
  Button& secondary = AddButton(equip, "Secondary", Sized(0, 56), {}, "looks_two");
  shop.secondaryText =
      AddButtonLabel(secondary, Fill().Inset(52, 8, 10, 8), "Secondary", Capitals(20).Left());
  secondary.onClick.Add(shop, &ShopManagerNew::SelectSecondary);

  // Grenades and armour are upgraded here, as weapons are through the buy button.
  Button& upgrade = AddButton(buying, "UpgradeItem", BottomStrip(56), {}, "upgrade", kSteel);
  AddLabel(upgrade.object(), Share({0, 0}, {0.6f, 1}).Inset(52, 8, 0, 8), "Upgrade",
           Capitals(20).Left());
  shop.gAPrice = AddPrice(upgrade.object(), "Tag", Share({0.6f, 0}, {1, 1}).Inset(0, 12, 10, 12),
                          shop.gAcashImage, shop.gAmedalImage, kNumber.Sized(22));
  upgrade.onClick.Add(shop, &ShopManagerNew::ConfirmGrenadeUpgrade);
  // The upgrade button covers the same strip as the Primary and Secondary buttons, so it starts
  // hidden and must not be shown along with them.
  shop.gAUpgradeButton = Hide(upgrade.object());
}

// The popups.

ShopManagerNew::PriceTag AddPriceTag(Object& body, float top) {
  // Builds one line with a name and a price, and returns the handles to its parts. The callers add
  // them to the shop's list, so the same item and price can be written into every popup.
  ShopManagerNew::PriceTag tag;
  Object& card = AddCard(body, "Item", TopStrip(70, top));
  tag.name =
      AddText(card, "Name", Share({0, 0}, {0.6f, 1}).Inset(20, 8, 0, 8), "", kHeading.Left());
  tag.price = AddPrice(card, "Price", Share({0.6f, 0}, {1, 1}).Inset(0, 16, 20, 16), tag.cashImage,
                       tag.medalImage);
  return tag;
}

/// Cancel, and the confirmation that pays; the dialog is returned hidden.
Object& AddAnswers(ShopManagerNew& shop, const Dialog& dialog, void (ShopManagerNew::*cancel)(),
                   Term confirm, IconName icon) {
  // The popups differ in how they cancel, and each passes its own function; the confirming button
  // always calls Purchase. The dialog must have its content before it is returned hidden and
  // stored.
  AddButton(dialog.buttons, "Cancel", Sized(0, kButtonSize.y), "Cancel", "close")
      .onClick.Add(shop, cancel);
  AddPrimaryButton(dialog.buttons, "Confirm", Sized(0, kButtonSize.y), confirm, icon)
      .onClick.Add(shop, &ShopManagerNew::Purchase);
  return Hide(dialog.root);
}

void AddPurchasePopup(ShopManagerNew& shop, Object& parent) {
  const Dialog dialog = AddDialog(parent, "ConfirmPurchase", "Confirm purchase", {620, 340});
  // The tags are added in the order purchase, upgrade, not enough, following the calls in
  // BuildShopScreens.
  shop.popupPriceTags.push_back(AddPriceTag(dialog.body, 10));
  AddLabel(dialog.body, BottomStrip(40), "It is yours for good", kSmall);
  shop.confirmPurchase =
      AddAnswers(shop, dialog, &ShopManagerNew::VanishConfirmPurchase, "Buy", "check");
}

void AddUpgradePopup(ShopManagerNew& shop, Object& parent) {
  const Dialog dialog = AddDialog(parent, "ConfirmUpgrade", "Upgrade weapon", {720, 470});
  shop.popupPriceTags.push_back(AddPriceTag(dialog.body, 0));
  // Points at the shop's own handle fields, so the loop below can fill nine of them from three
  // rows. The pointers are used only while this function runs.
  struct Row {
    Name name;
    Term term;
    Handle<Slider>* now;
    Handle<Slider>* next;
    Handle<Text>* gain;
  };
  const Row rows[] = {
      {"Damage", "Damage", &shop.damageSliderPop, &shop.damageSliderPopUpgrade,
       &shop.damageNumUpgrade},
      {"Range", "Range", &shop.rangeSliderPop, &shop.rangeSliderPopUpgrade, &shop.rangeNumUpgrade},
      {"Accuracy", "Accuracy", &shop.accuracySliderPop, &shop.accuracySliderPopUpgrade,
       &shop.accuracyNumUpgrade},
  };
  // Starts below the price tag, which ends at 70. The rows begin at 90, 140 and 190, and the last
  // ends at 234.
  float top = 90;
  for (const Row& row : rows) {
    Object& line = AddBox(dialog.body, row.name, TopStrip(44, top));
    AddLabel(line, LeftStrip(140), row.term, kCaption.Left());
    Object& bars = AddBox(line, "Bars", Fill().Inset(150, 4, 90, 4));
    *row.next = AddGauge(bars, "Next", Fill(), kGood);
    *row.now = AddGauge(bars, "Now", Fill().Inset(0, 0, 0, 0), kAmber);
    // The current bar lies over the next one, which shows only the gain.
    (*row.now)->object().Require<Image>().color = colors::kClear;
    *row.gain = AddText(line, "Gain", RightStrip(56), "", kNumber.Sized(24).Tinted(kGood).Left());
    // Goes with the gain, which is hidden when there is none.
    AddText((*row.gain)->object(), "Plus", Left({-24, 0}, {24, 40}), "+",
            kNumber.Sized(24).Tinted(kGood));
    // A row of 44 and a gap of 6.
    top += 50;
  }
  shop.confirmUpgrade =
      AddAnswers(shop, dialog, &ShopManagerNew::VanishConfirmUpgrade, "Upgrade", "upgrade");
}

void AddNotEnoughPopup(ShopManagerNew& shop, Object& parent) {
  const Dialog dialog = AddDialog(parent, "NotEnough", "Not enough funds", {660, 420});
  shop.popupPriceTags.push_back(AddPriceTag(dialog.body, 0));
  AddLabel(dialog.body, TopStrip(40, 80), "Watch a video to top up", kBody);
  // Makes one top-up button and files it under its currency. Both buttons take the same place, so
  // the shop must show the one that fits the missing currency. The references it captures are good
  // because it is called only within this function.
  const auto offer = [&](Name name, IconName icon, std::vector<Handle<Object>>& list) {
    Button& button =
        AddPrimaryButton(dialog.body, name, Bottom({0, 8}, {300, 72}), {}, "play_circle_filled");
    AddPicture(button.object(), "Currency", Right({22, 0}, {40, 40}), icon);
    button.onClick.Add(shop, &ShopManagerNew::ShowRewardedAdIfAvailable);
    list.emplace_back(button.object());
    // The images of both buttons go into one list, so the look of the offers can be changed
    // without asking which currency is shown.
    shop.adButtonImages.emplace_back(button.object().Require<Image>());
  };
  offer("TopUpCash", "UI/Cash", shop.cashButtonsInPopup);
  offer("TopUpMedals", "UI/Medal", shop.medalButtonsInPopup);
  AddButton(dialog.buttons, "Close", Sized(0, kButtonSize.y), "Close", "close")
      .onClick.Add(shop, &ShopManagerNew::vanishNotEnough);
  shop.notEnoughMedals = Hide(dialog.root);
}

// The first run.

void FindMainMenuItems(Tutorial& tutorial, const MenuBuild& build) {
  // The list gets its full size before anything is looked up. A missing main panel or item
  // therefore leaves an empty entry and does not move the others, and whoever reads the list must
  // expect empty handles.
  tutorial.MainMenuItems.resize(kMainMenuItems.size());
  Object* menu = build.hub.mainGui.get();
  if (!menu) return;
  for (size_t i = 0; i < kMainMenuItems.size(); ++i) {
    Object* item = menu->FindInTree(kMainMenuItems[i]);
    if (!item) continue;
    // Takes a group or a pulse that the item already has and adds one only if there is none, so
    // the item never ends up with two.
    tutorial.MainMenuItems[i].group = item->GetOrAdd<Group>();
    Throb& pulse = item->GetOrAdd<Throb>();
    pulse.peakScale = 1.06f;
    // Switched off here, even if the item came with a pulse that was running.
    pulse.SetEnabled(false);
    tutorial.MainMenuItems[i].pulse = pulse;
  }
}

// Stands in for the preview while no weapon has been chosen on the first run. It is returned
// hidden.
Object& AddFirstLook(Object& area) {
  Object& card = AddPanel(area, "FirstLook", Fill());
  AddPicture(card, "Rays", Center({0, 20}, {360, 360}), "UI/Rays", kAmber.WithAlpha(0.18f));
  AddIcon(card, "Icon", Center({0, 70}, {96, 96}), "military_tech", kAmber);
  AddLabel(card, Center({0, -10}, {640, 50}), "Arm yourself", kTitle);
  AddLabel(card, Center({0, -64}, {640, 60}), "Pick your first weapon from the rack below", kBody);
  AddIcon(card, "Down", Bottom({0, 10}, {56, 56}), "keyboard_double_arrow_down", kAmber)
      .object()
      .Add<Throb>(1.2f);
  return Hide(card);
}

}  // namespace

// Builds the shop on the controller and its panel on the screen canvas. It must run after the main
// panel exists, because the first run's items are looked up in it at the end.
void BuildShopScreens(MenuBuild& build) {
  auto& shop = build.controller.Add<ShopManagerNew>();
  auto& tutorial = build.controller.Add<Tutorial>();
  // Both lists are sized before AddDetails, which writes into them by index. Steps without a cue
  // keep empty handles.
  shop.tutorialStateAnimators.resize(ShopManagerNew::kTutorialStates);
  shop.tutorialStateArrows.resize(ShopManagerNew::kTutorialStates);
  // Thirteen entries, twelve weapons and the armour, which start out empty here.
  tutorial.AllWeapons.resize(kOlderShopCards);

  Object& panel = AddBox(build.screen, "Shop");
  AddBackdrop(panel);
  AddColor(panel, "Shade", Fill(), kNight.WithAlpha(0.55f));
  const TitleBar bar = AddTitleBar(panel, "Weapons");
  bar.back.onClick.Add(build.hub, &GUIManager::BackFromWeapons);
  // The title bar's back button is also given to the shop, so the shop can act on the way out
  // while the click itself goes to the hub.
  shop.storeButton = bar.back;
  shop.grenadeLabel = AddChip(bar.right, "Grenades", Sized(120, kChipSize.y), "UI/Hud/Grenade");
  shop.armorLabel = AddChip(bar.right, "Armour", Sized(120, kChipSize.y), "UI/Hud/Armor");
  shop.medalLabel = AddChip(bar.right, "Medals", Sized(kChipSize.x, kChipSize.y), "UI/Medal");
  shop.cashLabel = AddChip(bar.right, "Cash", Sized(kChipSize.x, kChipSize.y), "UI/Cash");

  Object& body = AddBox(panel, "Body", BelowTitleBar());
  Object& preview = AddBox(body, "Preview", Fill().Inset(0, 0, 0, kStripHeight + 12));
  AddStage(shop, AddBox(preview, "Left", Share({0, 0}, {0.6f, 1}).Inset(0, 0, 8, 0)));
  AddDetails(shop, AddBox(preview, "Right", Share({0.6f, 0}, {1, 1}).Inset(8, 0, 0, 0)));
  // Two lists for the first run: what is hidden and what is shown in its place. Both objects fill
  // the same area above the strip, so they must not be visible together.
  shop.firstPreviewObjects.emplace_back(preview);
  shop.firstPreviewObjectsToShow.emplace_back(
      AddFirstLook(AddBox(body, "First", Fill().Inset(0, 0, 0, kStripHeight + 12))));

  // The strip, with a step button at each end.
  Object& strip = AddBox(body, "Strip", BottomStrip(kStripHeight));
  // The step buttons are 56 wide and the cards begin 68 from either end, which leaves 12 units
  // between them.
  AddIconButton(strip, "Previous", LeftStrip(56).Inset(0, 50), "chevron_left")
      .onClick.Add(shop, &ShopManagerNew::PreviousWeapon);
  AddIconButton(strip, "Next", RightStrip(56).Inset(0, 50), "chevron_right")
      .onClick.Add(shop, &ShopManagerNew::NextWeapon);
  // The shop spaces the cards for the screen's shape.
  const ScrollList list = AddScrollRow(strip, "Cards", Fill().Inset(68, 0, 68, 0), 0.0f);
  list.content.Require<LineLayout>().padding = Padding::All(8);
  shop.ScrollContent = list.content;
  shop.cardWidth = kCardSize.x;
  // Weapons, and the grenade and armour, are made from separate prefabs, as their components
  // differ.
  shop.ScrollItem = WeaponCard();
  shop.GScrollItem = SmallCard();

  shop.grenadeImage = Sprite::Find("Guns/Grenade");
  shop.armorImage = Sprite::Find("Guns/Armor");
  shop.grenadeGlow = Sprite::Find("Guns/Glow/Grenade_glow");
  shop.armorGlow = Sprite::Find("Guns/Glow/Armor_glow");
  shop.selectedImage = SpriteOf(Shape::Button);
  shop.unselectedImage = SpriteOf(Shape::Outline);
  shop.selectedColor = kAmber;

  // Made last in the panel, so the popups draw over the preview and the strip.
  Object& popups = AddBox(panel, "Popups");
  AddPurchasePopup(shop, popups);
  AddUpgradePopup(shop, popups);
  AddNotEnoughPopup(shop, popups);

  // The shop and the hub hold the same panel, and it is hidden once its parts are in place.
  shop.shopPanelObj = Hide(panel);
  build.hub.gunpannelGui = panel;
  // Copies the handles that AddPurchasePopup and AddUpgradePopup have set, so these lines must
  // follow those calls.
  build.hub.weaponBuyPopup = shop.confirmPurchase;
  build.hub.weaponUpgradePopup = shop.confirmUpgrade;
  // Keeps a sound that is already set; AddController sets both, so these take effect only with a
  // hub that was made without them.
  if (!build.hub.buySound) build.hub.buySound = "Sounds/UI/Buy";
  if (!build.hub.upgradeSound) build.hub.upgradeSound = "Sounds/UI/Upgrade";
  FindMainMenuItems(tutorial, build);
}

}  // namespace game
