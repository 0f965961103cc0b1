// The shop's screen: the strip of cards, the preview, the popups and the balances.
#include <fmt/core.h>

#include <algorithm>

#include "ads/AdsManager_QMX.h"
#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/hub/GUIManager.h"
#include "menus/shop/ShopKeys.h"
#include "menus/shop/ShopManagerNew.h"
#include "menus/shop/WeaponScrollItem.h"

namespace game {
namespace {

using enum ShopManagerNew::TutorialState;
using enum ShopManagerNew::PreviewType;

constexpr Color kAdAvailable{1.0f, 1.0f, 1.0f, 1.0f};
// Missing ads are dimmed to half grey at half opacity, which is a look and not a lock;
// ShowRewardedAdIfAvailable checks availability again before it acts.
constexpr Color kAdMissing{0.5f, 0.5f, 0.5f, 0.5f};

// An unset handle is skipped, so a scene object that was not assigned does not stop the rest of a
// preview from being drawn.
void SetShown(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetLabel(const Handle<Text>& label, std::string_view text) {
  if (label) label->text = std::string(text);
}

void SetBar(const Handle<Slider>& bar, float fill) {
  if (bar) bar->SetValueQuietly(fill);
}

// A missing bar reads as 0, so SetUpgradeSliderValues can copy bars into the popup without
// checking them first.
float BarOf(const Handle<Slider>& bar) { return bar ? bar->value() : 0.0f; }

// Takes the sound as a member function pointer, so this one null check on the hub covers every
// caller.
void PlayHubSound(void (GUIManager::*sound)()) {
  if (GUIManager* hub = GUIManager::instance.get()) (hub->*sound)();
}

Sprite PictureOf(const std::string& path) { return path.empty() ? Sprite() : Sprite::Find(path); }

/// What holds the price label with its icons and caption.
Object* PriceGroup(const Handle<Text>& price) {
  // Climbs two levels, from label to row to group. If either is missing the result is null, which
  // the pointer form of SetShown ignores.
  Object* row = price ? price->object().parent() : nullptr;
  return row ? row->parent() : nullptr;
}

/// The amount on a top-up button: its child named "Label".
Text* LabelIn(const Handle<Object>& button) {
  Object* label = button ? button->FindInTree("Label") : nullptr;
  return label ? label->Get<Text>() : nullptr;
}

int GrenadeLevel() {
  return saved::UpgradeLevel(keys::kGrenadeLevel, WeaponProperties::GrenadeMaxUpdates());
}

int ArmorLevel() {
  const int level = saved::UpgradeLevel(keys::kArmorLevel, WeaponProperties::ArmorMaxUpdates());
  log::Info("ARMORLEVEL:{}", level);
  return level;
}

}  // namespace

// The strip.

float ShopManagerNew::StripSpacing(Vec2 screen) {
  // A screen without height would cause a division by zero in the aspect ratio below.
  if (screen.y <= 0.0f) return 0.0f;
  // 1 on a 16:9 screen and 59 on a 4:3 one.
  constexpr int kWidest = 232;
  constexpr float kPerAspect = 130.0f;
  const int shrink = static_cast<int>(kPerAspect * screen.x / screen.y);
  // Screens wider than 16:9 would go negative: at 2:1 the shrink is 130 * 2 = 260, and 232 - 260 =
  // -28 is held at 0.
  return static_cast<float>(std::max(0, kWidest - shrink));
}

// The size is remembered even when there is no layout, so Update comes back here after the next
// size change and not on every pass.
void ShopManagerNew::SpaceStrip() {
  spacedFor_ = app::ScreenSize();
  auto* layout = ScrollContent ? ScrollContent->Get<LineLayout>() : nullptr;
  if (layout) layout->spacing = StripSpacing(spacedFor_);
}

// Builds the strip in a fixed order: the weapons, then grenades, then armor. The scrollItems list
// holds the weapon cards alone, so its size doubles as the strip position of the grenade card;
// PreviewKit, PreviewItemAt and the stepping methods depend on that. The count must not exceed the
// number of entries in weapons.
void ShopManagerNew::populateScrollView(int count) {
  scrollItems.clear();
  if (!ScrollContent || !ScrollItem || !GScrollItem) {
    log::Error("The shop has no strip to fill");
    return;
  }
  SpaceStrip();
  const WeaponProperties& table = WeaponProperties::GetInstance();
  const GameState& state = GameState::GetInstance();
  // With 5 weapons the loop runs 7 times: 0 to 4 make weapon cards, 5 the grenade card and 6 the
  // armor card.
  for (int i = 0; i < count + 2; ++i) {
    if (i < count) {
      const WeaponProperties::Weapons& record = weapons[i];
      Object& object = Instantiate(ScrollItem, *ScrollContent);
      auto& card = object.Require<WeaponScrollItem>();
      // The name comes from usedGameIndex and not from the position i, and it also forms the key
      // under which the purchase is stored. Reordering the table therefore does not move ownership
      // to another gun.
      const std::string name = NameOf(static_cast<AllGuns>(record.usedGameIndex));
      object.SetName(name);
      card.AssignItemProperties(i, record, PictureOf(record.gunImage), record.gunName,
                                std::to_string(record.price), strings::ToLower(record.currency),
                                prefs::GetInt(keys::WeaponPurchased(name)) == 1,
                                record.usedGameIndex);
      // The primary hand is tested first, so a weapon held in both hands is marked Primary.
      if (record.usedGameIndex == NumberOf(state.primaryWeapon)) {
        card.EnableSelection("Primary");
      } else if (record.usedGameIndex == NumberOf(state.secondaryWeapon)) {
        card.EnableSelection("Secondary");
      } else {
        card.DisableSelection();
      }
      // The tap carries the loop index, which TapCard uses to look in scrollItems. This holds
      // because the card is appended on the next line in the same order.
      object.Require<Button>().onClick.Add(*this, &ShopManagerNew::TapCard, i);
      scrollItems.emplace_back(card);
    } else if (i == count) {
      Object& object = Instantiate(GScrollItem, *ScrollContent);
      object.SetName("Grenade");
      auto& card = object.Require<GrenadeScrollItem>();
      selectedGrenadeItem = card;
      object.Require<Button>().onClick.Add(*this, &ShopManagerNew::PreviewSelectedGrenade);
      // A null record leaves the card without price or picture, though its tap handler is already
      // attached.
      selectedGrenade = table.GetGrenadeProperties(GrenadeLevel());
      if (selectedGrenade) {
        card.AssignItemProperties(grenadeImage, Localized("Grenade"),
                                  std::to_string(selectedGrenade->price),
                                  selectedGrenade->currency);
      }
    } else {
      Object& object = Instantiate(GScrollItem, *ScrollContent);
      object.SetName("Armor");
      auto& card = object.Require<GrenadeScrollItem>();
      selectedArmorItem = card;
      object.Require<Button>().onClick.Add(*this, &ShopManagerNew::PreviewSelectedArmor);
      selectedArmor = table.GetArmorProperties(ArmorLevel());
      if (selectedArmor) {
        card.AssignItemProperties(armorImage, Localized("Armor"),
                                  std::to_string(selectedArmor->price), selectedArmor->currency);
      }
    }
  }
  // Slots are numbered by tutorial state. Slot 0 (shop_opened) pulses the first card and slot 2
  // (primary_confirmed) the second, since those are the cards the player must tap in those states.
  tutorialStateAnimators.resize(kTutorialStates);
  if (!scrollItems.empty()) tutorialStateAnimators[0] = scrollItems[0]->pulse;
  if (scrollItems.size() > 1) tutorialStateAnimators[2] = scrollItems[1]->pulse;
  tutorialStateArrows.resize(tutorialStateAnimators.size());
  // Unlike the pulses above, an arrow that is already set in its slot is kept, and the card's own
  // hint fills just an empty one.
  if (!scrollItems.empty() && !tutorialStateArrows[0])
    tutorialStateArrows[0] = scrollItems[0]->hint;
  if (scrollItems.size() > 1 && !tutorialStateArrows[2])
    tutorialStateArrows[2] = scrollItems[1]->hint;
  // ResetMenu previews the first card, which changes the glow's sprite but not its visibility.
  // StopUpgradeAnimation then hides the glow and the particles.
  ResetMenu();
  StopUpgradeAnimation();
}

// Brings existing cards up to date without building new ones. Hands, ownership and kit levels can
// change after the strip is filled, so ShowShopMenu runs this on opening.
void ShopManagerNew::RefreshScroller() {
  const GameState& state = GameState::GetInstance();
  for (const Handle<WeaponScrollItem>& handle : scrollItems) {
    if (!handle) continue;
    WeaponScrollItem& card = *handle;
    const bool owned = card.Owned();
    if (card.weapon.usedGameIndex == NumberOf(state.primaryWeapon)) {
      card.EnableSelection("Primary");
    } else if (card.weapon.usedGameIndex == NumberOf(state.secondaryWeapon)) {
      card.EnableSelection("Secondary");
    } else {
      card.DisableSelection();
    }
    card.AssignPurchasedProperty(owned);
    card.CalculateStats();
  }
  const WeaponProperties& table = WeaponProperties::GetInstance();
  // The price depends on the level, so the record is fetched again and the card refilled; armor
  // gets the same treatment below.
  selectedGrenade = table.GetGrenadeProperties(GrenadeLevel());
  if (selectedGrenade && selectedGrenadeItem) {
    selectedGrenadeItem->AssignItemProperties(grenadeImage, Localized("Grenade"),
                                              std::to_string(selectedGrenade->price),
                                              selectedGrenade->currency);
  }
  selectedArmor = table.GetArmorProperties(ArmorLevel());
  if (selectedArmor && selectedArmorItem) {
    selectedArmorItem->AssignItemProperties(armorImage, Localized("Armor"),
                                            std::to_string(selectedArmor->price),
                                            selectedArmor->currency);
  }
}

// An index out of range or a dead card is dropped without a sound. A valid tap clicks even if
// PreviewSelected then ignores it because of the tutorial.
void ShopManagerNew::TapCard(int index) {
  if (index < 0 || index >= static_cast<int>(scrollItems.size()) || !scrollItems[index]) return;
  PreviewSelected(*scrollItems[index]);
  PlayHubSound(&GUIManager::ButtonClick);
}

// Decides which weapon cards answer a tap. With the tutorial closed any card is previewed; in
// shop_opened just card 0, and in primary_confirmed just card 1, and that tap also moves the
// tutorial on. In the remaining states a tap changes nothing.
void ShopManagerNew::PreviewSelected(WeaponScrollItem& card) {
  switch (tutorialState) {
    case shop_closed:
      PreviewScrollItem(card);
      break;
    case shop_opened:
      if (card.index != 0) return;
      PreviewScrollItem(card);
      UpdateTutorialStateTo(primary_selected);
      // Brings back what DisableFirstPreviewObjects hid for the shop_opened step, now that a card
      // has been chosen.
      EnableFirstPreviewObjects();
      break;
    case primary_confirmed:
      if (card.index != 1) return;
      PreviewScrollItem(card);
      UpdateTutorialStateTo(secondary_selected);
      break;
    default:
      break;
  }
}

// The previews.

void ShopManagerNew::ShowPriceIcon(std::string_view currency, Handle<Object>& cash,
                                   Handle<Object>& medal) {
  // Any currency other than kCash gets the medal icon, so exactly one of the two is meant to show.
  const bool inCash = currency == WeaponProperties::kCash;
  SetShown(cash, inCash);
  SetShown(medal, !inCash);
}

// Shows the first pips and hides the rest: for 3, indexes 0, 1 and 2 are lit. A number above the
// count lights them all, and 0 hides them all.
void ShopManagerNew::ShowLevelPips(int shown) {
  for (int i = 0; i < static_cast<int>(weaponLevelImages.size()); ++i) {
    SetShown(weaponLevelImages[i], i < shown);
  }
}

// Dresses a pair of toggle labels and the buttons that are their parents. The other label is
// always dressed as off, so passing false for chosenIsOn leaves both off, as for a weapon that is
// in neither hand.
void ShopManagerNew::MarkChoice(Text& chosen, Text& other, bool chosenIsOn) const {
  const auto dress = [this](Text& label, bool on) {
    label.color = on ? colors::kWhite : unselectedColor;
    if (Object* button = label.object().parent()) {
      if (auto* picture = button->Get<Image>()) {
        picture->sprite = on ? selectedImage : unselectedImage;
        picture->color = on ? selectedColor : unselectedColor;
      }
    }
  };
  dress(chosen, chosenIsOn);
  dress(other, false);
}

// Fills the panel for one weapon and records it as the selection. ConfirmPurchasePopup, the
// stepping methods and TutorialBuyStep work from what is stored here, so call this instead of
// setting the selection fields alone.
void ShopManagerNew::PreviewScrollItem(WeaponScrollItem& card) {
  const WeaponProperties::Weapons& record = card.weapon;
  const int level = card.Level();
  const bool owned = card.Owned();
  previewType = weapon;
  SetShown(gAUpgradeButton, false);
  if (gunImage) gunImage->sprite = PictureOf(record.gunImage);
  if (gunGlow) gunGlow->sprite = PictureOf(record.gunGlow);
  if (gunSkin) {
    gunSkin->sprite = PictureOf(record.gunSkin);
    // The skin picture and its buy button are shown for now; PreviewSkins, called further down,
    // hides them again if the skin is owned.
    SetShown(&gunSkin->object(), true);
  }
  SetShown(buySkin, true);
  SetLabel(gunName, record.gunName);
  // One label serves both cases: the upgrade cost for an owned weapon and the purchase price for
  // the others.
  SetLabel(gunPrice, std::to_string(owned ? record.upgradeCost : record.price));
  currentPreviewedWeapon = card.key;
  SetLabel(gAPrice, std::to_string(record.upgradeCost));
  ShowLevelPips(owned ? level : 0);

  Object* primaryButton = primaryText ? primaryText->object().parent() : nullptr;
  Object* secondaryButton = secondaryText ? secondaryText->object().parent() : nullptr;
  SetShown(primaryButton, owned);
  SetShown(secondaryButton, owned);
  // The test is "greater than" and not "at least". With maxUpgrades at 5, a weapon at level 5 can
  // still be upgraded and one at level 6 counts as full, which hides the price and the buy button.
  const bool full = owned && level > record.maxUpgrades;
  SetShown(fullyUpgradedText, full);
  SetShown(PriceGroup(gunPrice), !full);
  if (owned) {
    SetShown(buyButton, !full);
    SetShown(buyText, false);
    SetShown(upgradeText, !full);
  } else {
    SetShown(buyButton, true);
    SetShown(buyText, true);
    SetShown(upgradeText, false);
  }
  ShowPriceIcon(record.currency, cashImage, medalImage);

  selectedWeapon = record;
  selectedWeaponItem = card;
  selectedWeaponIndex = card.index;
  // The stats are calculated before the bars below read damage, range and accuracy from the card.
  card.CalculateStats();
  SetBar(damageSlider, GetAdjustedDamage(card.damage) / maxDamage);
  SetBar(rangeSlider, GetAdjustedRange(card.range) / maxRange);
  // Accuracy runs on a scale of 100, so 75 fills the bar to 0.75. Damage and range are squeezed
  // first and then divided by their own maximum.
  SetBar(accuracySlider, card.accuracy / 100.0f);

  PreviewSkins(card);
  if (primaryText && secondaryText) {
    const GameState& state = GameState::GetInstance();
    // The second branch serves both a primary weapon and one in neither hand. The comparison
    // passed as the last argument tells them apart, and false leaves both buttons unmarked.
    if (record.usedGameIndex == NumberOf(state.secondaryWeapon)) {
      MarkChoice(*secondaryText, *primaryText, true);
    } else {
      MarkChoice(*primaryText, *secondaryText,
                 record.usedGameIndex == NumberOf(state.primaryWeapon));
    }
  }
  SetShown(statsPanel, true);
  SetShown(itemInfo, false);
}

// Takes the key of a stored count, not the count itself: a stored 3 reads "x 3", and the
// description is passed through Localized.
void ShopManagerNew::ShowItemInfo(std::string_view ownedKey, std::string_view description) {
  SetShown(itemInfo, true);
  SetLabel(itemOwned, fmt::format("x {}", prefs::GetInt(ownedKey)));
  SetLabel(itemDescription, Localized(description));
}

// Settles the skin controls. Until the skin is bought, its picture and buy button are offered;
// afterwards the default and custom buttons take their place.
void ShopManagerNew::PreviewSkins(WeaponScrollItem& card) {
  const bool owned = prefs::GetInt(keys::SkinPurchased(card.key)) == 1;
  Object* defaultButton = defaultSkinText ? defaultSkinText->object().parent() : nullptr;
  Object* customButton = customSkinText ? customSkinText->object().parent() : nullptr;
  SetShown(defaultButton, owned);
  SetShown(customButton, owned);
  SetShown(buySkin, !owned);
  if (gunSkin) SetShown(&gunSkin->object(), !owned);

  const bool applied = prefs::GetInt(keys::IsCustomSkinned(card.key)) == 1;
  // The main picture follows the applied skin and not mere ownership, so a player who owns a skin
  // may still see the default gun.
  if (gunImage) gunImage->sprite = PictureOf(applied ? card.weapon.gunSkin : card.weapon.gunImage);
  if (defaultSkinText && customSkinText) {
    if (applied) {
      MarkChoice(*customSkinText, *defaultSkinText, true);
    } else {
      MarkChoice(*defaultSkinText, *customSkinText, true);
    }
  }
}

// Squeezes damage above maxDamageBase to a tenth, so strong weapons still fit on the bar. If the
// base were 100, a damage of 150 would give 100 + 50 / 10 = 105.
float ShopManagerNew::GetAdjustedDamage(float damage) {
  return damage <= maxDamageBase ? damage : maxDamageBase + (damage - maxDamageBase) / 10.0f;
}

// Works like GetAdjustedDamage with the range's own base. Both branches agree at the base itself,
// so the bar does not jump there.
float ShopManagerNew::GetAdjustedRange(float range) {
  return range <= maxRangeBase ? range : maxRangeBase + (range - maxRangeBase) / 10.0f;
}

void ShopManagerNew::PreviewSelectedGrenade() { PreviewKit(grenade); }

void ShopManagerNew::PreviewSelectedArmor() { PreviewKit(armor); }

// Shared preview for grenades and armor; any kind other than grenade is handled as armor. It
// leaves selectedWeaponItem alone, so the last weapon card stays known, and TutorialBuyStep relies
// on that.
void ShopManagerNew::PreviewKit(PreviewType kind) {
  const bool isGrenade = kind == grenade;
  previewType = kind;
  // Kits sit right after the weapons on the strip: with 5 weapons, grenades are at 5 and armor is
  // at 6.
  selectedWeaponIndex = static_cast<int>(scrollItems.size()) + (isGrenade ? 0 : 1);
  if (gunImage) gunImage->sprite = isGrenade ? grenadeImage : armorImage;
  if (gunGlow) gunGlow->sprite = isGrenade ? grenadeGlow : armorGlow;
  SetLabel(gunName, Localized(isGrenade ? "Grenade" : "Armor"));
  // The auto parameter lets one lambda serve both kinds of record. The purchase and the upgrade
  // each have their own price and currency, hence two labels and two pairs of icons.
  const auto showPrices = [this](const auto& record) {
    SetLabel(gunPrice, std::to_string(record.price));
    SetLabel(gAPrice, std::to_string(record.upgradeCost));
    ShowPriceIcon(record.currency, cashImage, medalImage);
    ShowPriceIcon(record.upgradeCurrency, gAcashImage, gAmedalImage);
  };
  const WeaponProperties& table = WeaponProperties::GetInstance();
  const int level = isGrenade ? GrenadeLevel() : ArmorLevel();
  if (isGrenade) {
    selectedGrenade = table.GetGrenadeProperties(level);
    if (selectedGrenade) showPrices(*selectedGrenade);
  } else {
    selectedArmor = table.GetArmorProperties(level);
    if (selectedArmor) showPrices(*selectedArmor);
  }
  if (gunSkin) SetShown(&gunSkin->object(), false);
  SetShown(buySkin, false);
  SetShown(fullyUpgradedText, false);
  // A preview of a fully upgraded weapon hides this group, so it has to be shown again here.
  SetShown(PriceGroup(gunPrice), true);
  if (defaultSkinText) SetShown(defaultSkinText->object().parent(), false);
  if (customSkinText) SetShown(customSkinText->object().parent(), false);
  ShowLevelPips(level);
  if (primaryText) SetShown(primaryText->object().parent(), false);
  if (secondaryText) SetShown(secondaryText->object().parent(), false);
  // A kit can be bought at any level, so the buy button stays. Upgrading has a separate button,
  // unlike weapons, where one button does both.
  SetShown(buyButton, true);
  SetShown(buyText, true);
  SetShown(upgradeText, false);
  const int highest =
      isGrenade ? WeaponProperties::GrenadeMaxUpdates() : WeaponProperties::ArmorMaxUpdates();
  // With a highest level of 5, the upgrade button shows at level 4 and is gone at level 5.
  SetShown(gAUpgradeButton, level < highest);
  SetShown(statsPanel, false);
  if (isGrenade) {
    ShowItemInfo(keys::kGrenades, "Each upgrade makes grenades cheaper");
  } else {
    ShowItemInfo(keys::kHasArmor, "Each upgrade makes a kit stop more damage");
  }
}

// Turns a strip position into the right preview; a position outside the strip does nothing. It
// does not look at the tutorial state, so NextWeapon and PreviousWeapon check Open() before
// calling it.
void ShopManagerNew::PreviewItemAt(int index) {
  const int count = static_cast<int>(scrollItems.size());
  if (index >= 0 && index < count && scrollItems[index]) {
    PreviewScrollItem(*scrollItems[index]);
  } else if (index == count) {
    PreviewSelectedGrenade();
  } else if (index == count + 1) {
    PreviewSelectedArmor();
  }
}

// Moving along the strip.

void ShopManagerNew::NextWeapon() {
  if (!Open()) return;
  const int count = static_cast<int>(scrollItems.size());
  const int next = selectedWeaponIndex + 1;
  // The last stop is count + 1, the armor card, and there is no wrapping round to the start.
  if (selectedWeaponIndex < 0 || next > count + 1) return;
  PreviewItemAt(next);
  // The strip moves just for weapon cards from the second on. Stepping to grenades or armor
  // changes the preview and leaves the strip where it is.
  if (next >= 1 && next < count) ScrollToIndex(next);
}

void ShopManagerNew::PreviousWeapon() {
  if (!Open()) return;
  const int count = static_cast<int>(scrollItems.size());
  const int previous = selectedWeaponIndex - 1;
  // At the first card, previous is -1 and the step is dropped. From armor, at count + 1, it lands
  // on count, the grenades.
  if (previous < 0 || previous > count) return;
  PreviewItemAt(previous);
  if (previous >= 1 && previous < count) ScrollToIndex(previous);
}

void ShopManagerNew::ScrollToIndex(int index) {
  if (!ScrollContent) return;
  Object* window = ScrollContent->parent();
  auto* view = window ? window->Get<ScrollView>() : nullptr;
  if (!view) return;
  // The chosen card comes to rest second from the left, with its neighbour showing before it.
  const auto* layout = ScrollContent->Get<LineLayout>();
  // The distance from one card to the next includes the current spacing, so scrolling stays right
  // after SpaceStrip has adapted to another screen.
  const float pitch = cardWidth + (layout ? layout->spacing : 0.0f);
  // ScrollBy moves relative to the present place, so the view goes back to 0 first. With a pitch
  // of 301, index 3 then ends up at 301 * 2 = 602.
  view->SetPosition(0.0f);
  view->ScrollBy(pitch * static_cast<float>(index - 1));
}

// The buy button and the popups.

void ShopManagerNew::ConfirmPurchasePopup() {
  if (InState({primary_selected, secondary_selected})) {
    TutorialBuyStep();
    return;
  }
  if (!Open()) return;
  bool affordable = false;
  // Stays false for kits, so a kit upgrade is confirmed in the purchase popup. The upgrade popup
  // compares weapon stats, which kits do not have.
  bool upgrade = false;
  switch (previewType) {
    case weapon:
      affordable = PurchasingWeapon();
      upgrade = selectedWeaponItem && selectedWeaponItem->Owned();
      break;
    case grenade:
      affordable = upgradingGrenade ? UpgradingGrenade() : PurchasingGrenade();
      break;
    case armor:
      // Despite its name, upgradingGrenade marks an armor upgrade too; previewType tells the two
      // apart.
      affordable = upgradingGrenade ? UpgradingArmor() : PurchasingArmor();
      break;
    case none:
      break;
  }
  if (!pendingFilled_) {
    // Nothing is on sale here: a stale price must not be shown or paid.
    upgradingGrenade = false;
    return;
  }
  // Fills the tags of every popup before one is chosen, so whichever opens has the right name,
  // price and currency.
  FillPriceTags();
  if (!affordable) {
    SetShown(notEnoughMedals, true);
  } else if (upgrade) {
    SetUpgradeSliderValues();
    SetShown(confirmUpgrade, true);
  } else {
    SetShown(confirmPurchase, true);
  }
  CheckAndSetAdButtonState();
}

// Reads upgradingGrenade to name the item, so it must run before any of the vanish methods clears
// that flag.
void ShopManagerNew::FillPriceTags() {
  std::string name;
  if (previewType == grenade) {
    name = Localized(upgradingGrenade ? "Grenade upgrade" : "Grenade");
  } else if (previewType == armor) {
    name = Localized(upgradingGrenade ? "Armor upgrade" : "Armor");
  } else if (selectedWeaponItem) {
    name = selectedWeaponItem->weapon.gunName;
  }
  for (PriceTag& tag : popupPriceTags) {
    SetLabel(tag.name, name);
    SetLabel(tag.price, std::to_string(currencyRequired));
    ShowPriceIcon(currencyType, tag.cashImage, tag.medalImage);
  }
}

// Shows the present stats beside those of the next level. The present bars are copied from the
// main panel, so the card must have been previewed first.
void ShopManagerNew::SetUpgradeSliderValues() {
  if (!selectedWeaponItem) return;
  const WeaponScrollItem& card = *selectedWeaponItem;
  SetBar(rangeSliderPop, BarOf(rangeSlider));
  SetBar(damageSliderPop, BarOf(damageSlider));
  SetBar(accuracySliderPop, BarOf(accuracySlider));
  const float range = card.CalculateNextLevelRange();
  const float damage = card.CalculateNextLevelDamage();
  const float accuracy = card.CalculateNextLevelAccuracy();
  // The next level goes through the same squeeze as the main bars; otherwise the two lengths could
  // not be compared.
  SetBar(rangeSliderPopUpgrade, GetAdjustedRange(range) / maxRange);
  SetBar(damageSliderPopUpgrade, GetAdjustedDamage(damage) / maxDamage);
  SetBar(accuracySliderPopUpgrade, accuracy / 100.0f);
  // Gains are rounded up from the raw stats, not the squeezed ones: from 10 to 12.3 reads 3, and
  // even a gain of 0.1 reads 1.
  const auto gain = [](float next, float now) {
    return std::to_string(static_cast<int>(std::ceil(next - now)));
  };
  SetLabel(rangeNumUpgrade, gain(range, card.range));
  SetLabel(damageNumUpgrade, gain(damage, card.damage));
  const std::string accuracyGain = gain(accuracy, card.accuracy);
  // An accuracy gain of 0 becomes an empty text, which makes the loop below hide the label.
  SetLabel(accuracyNumUpgrade, accuracyGain == "0" ? "" : accuracyGain);
  // An empty gain takes its plus sign with it.
  for (const Handle<Text>& label : {rangeNumUpgrade, damageNumUpgrade, accuracyNumUpgrade}) {
    if (label) label->object().SetActive(!label->text.empty());
  }
}

// Tints the ad buttons and shows those that pay in the currency of the pending item. It reads
// currencyType, so it runs after that item has been worked out.
void ShopManagerNew::CheckAndSetAdButtonState() {
  const AdsManager_QMX* ads = AdsManager_QMX::_instance.get();
  const bool available = ads && ads->IsRewardedAdAvailable() && Open();
  for (const Handle<Image>& picture : adButtonImages) {
    if (picture) picture->color = available ? kAdAvailable : kAdMissing;
  }
  const GameState& state = GameState::GetInstance();
  const bool inCash = currencyType == WeaponProperties::kCash;
  const auto offer = [](const std::vector<Handle<Object>>& buttons, bool shown, int amount) {
    for (const Handle<Object>& button : buttons) {
      SetShown(button, shown);
      // The amount is written just on buttons being shown; a button without a "Label" child is
      // passed over.
      if (Text* label = LabelIn(button); label && shown) label->text = std::to_string(amount);
    }
  };
  offer(cashButtonsInPopup, inCash, state.cashRewardAmount);
  offer(medalButtonsInPopup, !inCash, state.medalsRewardAmount);
}

// Repeats the availability test made for the tint, since an ad may have gone by the time of the
// tap. The reward is in the currency of the pending item.
void ShopManagerNew::ShowRewardedAdIfAvailable() {
  AdsManager_QMX* ads = AdsManager_QMX::_instance.get();
  if (!ads || !ads->IsRewardedAdAvailable() || !Open()) return;
  const GameState& state = GameState::GetInstance();
  if (currencyType == WeaponProperties::kCash) {
    ads->ShowRewardedAd(AdRewardType::low_currency_cash, state.cashRewardAmount);
  } else {
    ads->ShowRewardedAd(AdRewardType::low_currency_medals, state.medalsRewardAmount);
  }
  // Nothing here tells which popup the tap came from, so all three are dismissed.
  VanishConfirmPurchase();
  VanishConfirmUpgrade();
  vanishNotEnough();
}

void ShopManagerNew::VanishConfirmPurchase() {
  if (InState({primary_confirmed, secondary_confirmed, shop_closed})) {
    PlayHubSound(&GUIManager::GunBuy);
    SetShown(confirmPurchase, false);
  }
  // Cleared whatever the state, so that the next tap on buy for a kit means a purchase and not an
  // upgrade.
  upgradingGrenade = false;
}

void ShopManagerNew::VanishConfirmUpgrade() {
  if (InState({primary_confirmed, secondary_confirmed, shop_closed})) {
    PlayHubSound(&GUIManager::GunUpgrade);
    SetShown(confirmUpgrade, false);
  }
  upgradingGrenade = false;
}

// Closes in any tutorial state and without a sound, unlike the two methods above.
void ShopManagerNew::vanishNotEnough() {
  SetShown(notEnoughMedals, false);
  upgradingGrenade = false;
}

// The panel.

void ShopManagerNew::ShowShopMenu() {
  SetShown(shopPanelObj, true);
  ResetMenu();
  RefreshScroller();
  // The first card is drawn once more after RefreshScroller, so the panel reflects the refreshed
  // card.
  if (!scrollItems.empty() && scrollItems[0]) PreviewScrollItem(*scrollItems[0]);
}

// Returns to the first card. It previews the card directly and not through PreviewSelected, so a
// reset never counts as the tutorial's tap.
void ShopManagerNew::ResetMenu() {
  if (tutorialState == shop_opened) {
    DisableFirstPreviewObjects();
  } else {
    EnableFirstPreviewObjects();
  }
  if (scrollItems.empty() || !scrollItems[0]) return;
  selectedWeaponItem = scrollItems[0];
  selectedWeaponIndex = 0;
  PreviewScrollItem(*scrollItems[0]);
}

void ShopManagerNew::HideShopMenu() {
  // The last tutorial step is completed before Open() is asked, so the answer below is based on
  // the new state. While Open() is false the panel stays up.
  if (tutorialState == secondary_confirmed) UpdateTutorialStateTo(shop_closed);
  if (Open()) SetShown(shopPanelObj, false);
}

// Balances and kit counts are read afresh on every pass, so purchases and rewards need not push
// them to the labels. Without a statistics manager the medal and cash labels keep their last text.
void ShopManagerNew::Update() {
  if (app::ScreenSize() != spacedFor_) SpaceStrip();
  if (const GameStatisticsManager* statistics = GameStatisticsManager::instance.get()) {
    SetLabel(medalLabel, std::to_string(statistics->totalMedals));
    SetLabel(cashLabel, std::to_string(statistics->totalCash));
  }
  SetLabel(grenadeLabel, std::to_string(prefs::GetInt(keys::kGrenades)));
  SetLabel(armorLabel, std::to_string(prefs::GetInt(keys::kHasArmor)));
}

// The glow uses the sprite set by the latest preview, so preview the item before starting the
// animation.
void ShopManagerNew::StartUpgradeAnimation() {
  if (gunGlow) SetShown(&gunGlow->object(), true);
  SetShown(upgradeParticles, true);
}

void ShopManagerNew::StopUpgradeAnimation() {
  if (gunGlow) SetShown(&gunGlow->object(), false);
  SetShown(upgradeParticles, false);
}

}  // namespace game
