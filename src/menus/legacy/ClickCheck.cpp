/*
 * Builds the cards from WeaponList, previews the tapped one and spends medals on it. Start fills
 * the strip and loads both weapon slots; a tap then runs through Click to Preview, which sets
 * selectedWeapon, and buying, upgrading and slot selection act on that card. Purchases go to the
 * stored preferences at once, while the equipped pair lives in GameState until
 * EquipPrimarySecondary copies it there. Update redraws the medal, grenade and armour counts every
 * frame, so the buying code leaves those labels alone.
 */
#include "menus/legacy/ClickCheck.h"

#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/statistics/PlayerAction.h"
#include "menus/hub/GUIManager.h"
#include "menus/legacy/OlderShopKeys.h"
#include "menus/shop/ShopKeys.h"
#include "menus/tutorial/Tutorial.h"

namespace game {
namespace {

using namespace olderShop;
using GunType = GunInterface::GunType;
using Step = Tutorial::ShopTutorialState;

// Indexed by the stored armour level, so level 0 already fills a third of the bar.
constexpr float kArmorFills[] = {0.33f, 0.67f, 1.0f};

void Show(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Members must call this as game::Click(): inside ClickCheck a plain Click() is the member that
// handles a card tap, so Purchase would run the selection again.
void Click() {
  if (GUIManager::instance) GUIManager::instance->ButtonClick();
}

bool TutorialRuns() { return prefs::GetInt(keys::kShopTutorial) == 0; }

/// The cards that the Legendary mode opens.
bool ForLegends(GunType type) { return type == GunType::FNP90 || type == GunType::DSR50Sniper; }

}  // namespace

void GunDescription::PopulateDescription(std::string name, Sprite image, int price, float accuracy,
                                         float damage, float range) {
  Name = std::move(name);
  GunImage = std::move(image);
  Price = price;
  Accuracy = accuracy;
  Damage = damage;
  Range = range;
}

// The enum's number is the index, so the names must keep the order of GunType: Uzi is 6 and gives
// "Uzi CO2". A new type needs its name at the same place.
std::string_view GunInterface::CardName(GunType type) {
  constexpr std::string_view kNames[] = {
      "M1911",        "MP-5", "AK-47",  "Shotgun",       "M4",      "Sniper Rifle", "Uzi CO2",
      "Sniper Rifle", "SWAT", "FNP-90", "DSR 50 Sniper", "Grenade", "Armor"};
  return kNames[static_cast<int>(type)];
}

// Reads gunImage and thisGun, so both must be set before the call, as populateScrollView does.
void GunInterface::populateGunDesctription(int price, float accuracy, float damage, float range) {
  if (GunPreview) GunPreview->sprite = gunImage;
  if (GunPriceText) GunPriceText->text = fmt::format("{} {}", Localized("Cost"), price);
  if (thisGun == GunType::Grenade) log::Info("yes");
  if (DescComponent) {
    DescComponent->PopulateDescription(std::string(CardName(thisGun)), gunImage, price, accuracy,
                                       damage, range);
  }
}

// Keeps the description's flag and the card's two marks in step. Preview and the slot selection
// read that flag later, so a purchase that skipped this call could not be equipped.
void GunInterface::onGunPurchase(bool isPurchased) {
  if (DescComponent) DescComponent->OnGunPurchase(isPurchased);
  Show(purchased, isPurchased);
  Show(notPurchased, !isPurchased);
}

void GunInterface::onGunEquip(int equipped) {
  if (DescComponent) DescComponent->OnGunEquip(equipped);
}

// The cards come first because ResetMenu previews the first of them. The slots are loaded before
// it because UpdatePrimSecGUI takes their pictures from GameState.
void ClickCheck::Start() {
  populateScrollView(static_cast<int>(ScrollItem.size()));
  GameState& game = GameState::GetInstance();
  game.primaryWeapon = saved::Gun(keys::kPrimaryWeapon, AllGuns::Unarmed);
  game.secondaryWeapon = saved::Gun(keys::kSecondaryWeapon, AllGuns::Unarmed);
  ResetMenu();
}

// The position in the list becomes the card's GunType and the number in its ownership key, so
// WeaponList and ScrollItem must both follow the enum's order. With 13 prefabs and 11 weapons the
// loop ends after 11 cards.
void ClickCheck::populateScrollView(int count) {
  for (int i = 0; i < count && i < std::ssize(WeaponList) && ScrollContent; ++i) {
    if (contentRect) contentRect->anchorMax.x += itemWidth;
    Object& card = Instantiate(ScrollItem[i], *ScrollContent);
    GunInterface& gun = card.GetOrAdd<GunInterface>();
    if (!gun.DescComponent) gun.DescComponent = card.GetOrAdd<GunDescription>();
    gun.gunImage = WeaponList[i].WeaponImage;
    gun.thisGun = static_cast<GunType>(i);
    card.GetOrAdd<Button>().onClick.Add(*this, &ClickCheck::Click);
    const WeaponStructure& weapon = WeaponList[i];
    gun.populateGunDesctription(weapon.price, weapon.stats.accuracy, weapon.stats.damage,
                                weapon.stats.range);
    gun.onGunPurchase(Owned(i));
  }
}

void ClickCheck::ResetMenu() {
  Show(legendaryLock, false);
  UpdatePrimSecGUI();
  if (ScrollContent && ScrollContent->childCount() > 0) {
    if (auto* first = ScrollContent->child(0).Get<GunInterface>()) Preview(*first);
  }
  Show(StatsPanel, true);
  Show(StatsArmor, false);
  if (auto* tutorial = object().Get<Tutorial>()) {
    tutorial->PopulateTutorial(static_cast<int>(ScrollItem.size()));
  }
  UpdateGUI();
}

Sprite ClickCheck::ImageOfCard(int card) const {
  return card >= 0 && card < std::ssize(WeaponList) ? WeaponList[card].WeaponImage : Sprite();
}

// The stored number decides whether a slot is visible, 0 meaning empty, while GameState supplies
// the picture.
void ClickCheck::UpdatePrimSecGUI() {
  const GameState& game = GameState::GetInstance();
  if (primaryImage) {
    primaryImage->object().SetActive(prefs::GetInt(keys::kPrimaryWeapon) != 0);
    primaryImage->sprite = ImageOfCard(GameState::GetIndex(game.primaryWeapon));
  }
  if (secondaryImage) {
    secondaryImage->object().SetActive(prefs::GetInt(keys::kSecondaryWeapon) != 0);
    secondaryImage->sprite = ImageOfCard(GameState::GetIndex(game.secondaryWeapon));
  }
}

void ClickCheck::GunPreview(const std::string& name, const Sprite& image, float accuracyFill,
                            float damageFill, float rangeFill, bool purchased) {
  log::Info("create preview: {}", name);
  if (previewText) previewText->text = name;
  if (previewImage) previewImage->sprite = image;
  if (accuracy) accuracy->SetFill(accuracyFill);
  if (damage) damage->SetFill(damageFill);
  if (range) range->SetFill(rangeFill);
  Show(previewPurchase, !purchased);
}

// Needs a card whose DescComponent is set: Click tests for it, and populateScrollView gives one to
// each card it builds.
void ClickCheck::Preview(GunInterface& card) {
  const GunDescription& description = *card.DescComponent;
  GunPreview(description.Name, description.GunImage, description.Accuracy, description.Damage,
             description.Range, description.Purchased);
  selectedWeapon = card;
}

void ClickCheck::UpdateGUI() {
  Show(primarySelect, state == clickState::casePrimary);
  Show(secondarySelect, state == clickState::caseSecondary);
}

void ClickCheck::Update() {
  if (medalLabel) medalLabel->text = std::to_string(Medals());
  if (grenadeLabel) grenadeLabel->text = std::to_string(prefs::GetInt(keys::kGrenades));
  if (armorLabel) armorLabel->text = std::to_string(prefs::GetInt(keys::kHasArmor));
}

void ClickCheck::UpdateArmorUpgradeGUI() {
  const int level = prefs::GetInt(kArmorUpgrade);
  if (level < 0 || level > 2) return;
  if (upgrade) upgrade->SetFill(kArmorFills[level]);
  // There are just two prices, so level 2 must not reach the lookup; it locks the button instead.
  // At level 1 the bar stands at 0.67 and the caption shows ArmorUpgradePrices[1].
  if (level < 2) {
    if (armorUpgradePrice) {
      armorUpgradePrice->text =
          fmt::format("{} {}", Localized("Upgrade"), ArmorUpgradePrices[level]);
    }
    return;
  }
  if (armorUpgradePrice) armorUpgradePrice->text = Localized("Upgraded");
  if (armorUpgradeButton) {
    if (auto* face = armorUpgradeButton->object().Get<Image>()) face->sprite = greenSprite;
    armorUpgradeButton->interactable = false;
  }
  Show(armorMedalIcon, false);
}

// Callers pass the step meant for the M1911. For the MP-5 the number goes up by 3, so a tap
// reports PurchaseWeapon1 + 3; this relies on the tutorial's enum keeping the second weapon's
// steps three places after the first's. Other cards report nothing.
void ClickCheck::Report(GunType card, int step) const {
  if (!TutorialRuns()) return;
  auto* tutorial = object().Get<Tutorial>();
  if (!tutorial) return;
  if (card == GunType::M1911) tutorial->ClickedInShop(step);
  if (card == GunType::MP_5) tutorial->ClickedInShop(step + 3);
}

// One handler serves all the cards: it climbs from the selected UI object to the GunInterface
// above it. A tap that leads to no card keeps the former selection.
void ClickCheck::Click() {
  game::Click();
  log::Info("Click");
  Object* tapped = ui::Selected();
  GunInterface* card = tapped ? tapped->GetInParents<GunInterface>() : nullptr;
  if (!card || !card->DescComponent) return;
  Preview(*card);
  Show(StatsPanel, true);
  Show(StatsArmor, false);
  const bool locked = ForLegends(card->thisGun) &&
                      saved::MissionsCompleted() < GameState::GetInstance().totalMissionsHeroic;
  Show(legendaryLock, locked);
  // Must follow Preview, which shows the purchase button for a card that is not bought.
  if (locked) Show(previewPurchase, false);
  if (card->thisGun == GunType::Armor) {
    Show(StatsPanel, false);
    Show(StatsArmor, true);
    UpdateArmorUpgradeGUI();
  }
  Report(card->thisGun, static_cast<int>(Step::PurchaseWeapon1));
}

int ClickCheck::CardIndex() const {
  return selectedWeapon ? static_cast<int>(selectedWeapon->thisGun) : -1;
}

void ClickCheck::ConfirmPurchasePopup(bool activate) {
  game::Click();
  if (!selectedWeapon || !selectedWeapon->DescComponent) return;
  if (Medals() < selectedWeapon->DescComponent->Price) {
    Show(notEnoughMedals, true);
    return;
  }
  Show(confirmPurchase, activate);
}

void ClickCheck::VanishConfirmPurchase() {
  game::Click();
  Show(confirmPurchase, false);
}

void ClickCheck::vanishNotEnough() { Show(notEnoughMedals, false); }

// Does not test the balance: Purchase and UpgradeArmor compare it with the price before they call.
void ClickCheck::Pay(int price) const { SetMedals(Medals() - price); }

// Tests the balance again, since the popup asked in a separate call. With 300 medals and a price
// of 120, 180 remain; with 100, nothing is bought and the popup stays open.
void ClickCheck::Purchase() {
  game::Click();
  const PlayerAction action;
  if (!selectedWeapon || !selectedWeapon->DescComponent) return;
  const int price = selectedWeapon->DescComponent->Price;
  if (Medals() < price) return;
  Pay(price);
  Show(confirmPurchase, false);
  const GunType card = selectedWeapon->thisGun;
  // The grenade and the armour are counted, not owned: they skip SetOwned and leave
  // previewPurchase shown, so they can be bought repeatedly.
  if (card == GunType::Grenade) {
    prefs::SetInt(keys::kGrenades, prefs::GetInt(keys::kGrenades) + 1);
  } else if (card == GunType::Armor) {
    Show(StatsPanel, false);
    Show(StatsArmor, true);
    prefs::SetInt(keys::kHasArmor, prefs::GetInt(keys::kHasArmor) + 1);
    UpdateArmorUpgradeGUI();
  } else {
    SetOwned(CardIndex());
    selectedWeapon->onGunPurchase(true);
    Show(previewPurchase, false);
  }
  Report(card, static_cast<int>(Step::SelectAsPrimary));
}

// From level 0 the first price is paid and 1 is stored, from level 1 the second price and 2. At
// level 2 nothing is paid and the panel is just redrawn.
void ClickCheck::UpgradeArmor() {
  game::Click();
  const PlayerAction action;
  if (!selectedWeapon || selectedWeapon->thisGun != GunType::Armor) return;
  Show(StatsPanel, false);
  Show(StatsArmor, true);
  const int level = prefs::GetInt(kArmorUpgrade);
  if (level == 0 || level == 1) {
    const int price = ArmorUpgradePrices[level];
    if (Medals() < price) {
      Show(notEnoughMedals, true);
    } else {
      Pay(price);
      prefs::SetInt(kArmorUpgrade, level + 1);
    }
  }
  UpdateArmorUpgradeGUI();
}

// Moves the only equipped weapon into the empty secondary slot, so that a new primary choice does
// not push it out: with the M1911 alone, choosing the MP-5 as primary leaves the M1911 as
// secondary. A slot counts as filled when its image is active.
void ClickCheck::JHOOT() {
  const bool secondaryEmpty = !secondaryImage || !secondaryImage->object().activeSelf();
  const bool primaryFilled = primaryImage && primaryImage->object().activeSelf();
  if (!secondaryEmpty || !primaryFilled) return;
  GameState& game = GameState::GetInstance();
  game.secondaryWeapon = game.primaryWeapon;
  if (secondaryImage) {
    secondaryImage->sprite = primaryImage->sprite;
    secondaryImage->object().SetActive(true);
  }
  if (auto* tutorial = object().Get<Tutorial>())
    tutorial->ClickedInShop(static_cast<int>(Step::Done));
}

// Equips the selected card if it is bought and is a weapon, cards 0 to 10. If the secondary slot
// already holds that weapon, the two trade places: M1911 and MP-5 become MP-5 and M1911.
void ClickCheck::SelectPrimary() {
  GameState& game = GameState::GetInstance();
  const int card = CardIndex();
  if (selectedWeapon && selectedWeapon->DescComponent && selectedWeapon->DescComponent->Purchased &&
      card <= 10) {
    // Has to run before the image is switched on below, or an empty primary slot would pass for a
    // filled one.
    JHOOT();
    if (primaryImage) primaryImage->object().SetActive(true);
    const AllGuns weapon = GameState::GetGun(card);
    if (game.secondaryWeapon == weapon) {
      std::swap(game.primaryWeapon, game.secondaryWeapon);
      if (primaryImage && secondaryImage) std::swap(primaryImage->sprite, secondaryImage->sprite);
    } else {
      game.primaryWeapon = weapon;
      if (primaryImage) primaryImage->sprite = ImageOfCard(card);
    }
    log::Info("Primary Weapon: {}", NameOf(game.primaryWeapon));
    EquipPrimarySecondary();
  }
  // Looked at after the equipping above, so SelectWeapon2 is not reported when JHOOT has just
  // filled the secondary slot.
  const bool secondaryOff = !secondaryImage || !secondaryImage->object().activeSelf();
  if (TutorialRuns() && secondaryOff) {
    if (auto* tutorial = object().Get<Tutorial>()) {
      tutorial->ClickedInShop(static_cast<int>(Step::SelectWeapon2));
    }
  }
  state = clickState::casePrimary;
}

// Works like SelectPrimary without the move into an empty slot: the primary changes only when the
// two trade weapons.
void ClickCheck::SelectSecondary() {
  GameState& game = GameState::GetInstance();
  const int card = CardIndex();
  if (selectedWeapon && selectedWeapon->DescComponent && selectedWeapon->DescComponent->Purchased &&
      card <= 10) {
    if (secondaryImage) secondaryImage->object().SetActive(true);
    const AllGuns weapon = GameState::GetGun(card);
    if (game.primaryWeapon == weapon) {
      std::swap(game.primaryWeapon, game.secondaryWeapon);
      if (primaryImage && secondaryImage) std::swap(primaryImage->sprite, secondaryImage->sprite);
    } else {
      game.secondaryWeapon = weapon;
      if (secondaryImage) secondaryImage->sprite = ImageOfCard(card);
    }
    log::Info("Secondary Weapon: {}", NameOf(game.secondaryWeapon));
    EquipPrimarySecondary();
  }
  if (TutorialRuns()) {
    if (auto* tutorial = object().Get<Tutorial>()) {
      tutorial->ClickedInShop(static_cast<int>(Step::Done));
    }
  }
  state = clickState::caseSecondary;
}

// Saves what GameState holds, so the slots must be changed before the call.
void ClickCheck::EquipPrimarySecondary() {
  game::Click();
  const GameState& game = GameState::GetInstance();
  prefs::SetInt(keys::kPrimaryWeapon, NumberOf(game.primaryWeapon));
  prefs::SetInt(keys::kSecondaryWeapon, NumberOf(game.secondaryWeapon));
}

// Buys the selected weapon for whatever the balance is, setting it to 0 without looking at the
// price. The limit of 10 excludes grenade and armour, and CardIndex's -1 ends the method before a
// missing selection is used.
void ClickCheck::ForceBuySelectedWeapon() {
  game::Click();
  const PlayerAction action;
  const int card = CardIndex();
  if (card < 0 || card > 10 || selectedWeapon->DescComponent->Purchased) return;
  SetMedals(0);
  SetOwned(card);
  selectedWeapon->onGunPurchase(true);
  Show(previewPurchase, false);
  Report(selectedWeapon->thisGun, static_cast<int>(Step::SelectAsPrimary));
}

}  // namespace game
