// The shop's catalogue, the purchase transaction, equipping and skins.
#include "menus/shop/ShopManagerNew.h"

#include "ads/AdsManager_QMX.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/graphics/Sprite.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/statistics/PlayerAction.h"
#include "menus/shop/ShopKeys.h"
#include "menus/shop/WeaponScrollItem.h"
#include "online/analytics/AnalyticsManager.h"

namespace game {
namespace {

using enum ShopManagerNew::TutorialState;
using enum ShopManagerNew::PreviewType;

/// The path when the picture ships with the game, else nothing.
std::string PictureIfShipped(const std::string& path) { return Sprite::Find(path) ? path : ""; }

// UpgradingGrenade and UpgradingArmor refuse at the same limit, so an upgrade they have allowed
// still finds a level to raise here.
void RaiseLevel(std::string_view key, int highest, std::string_view what) {
  const int level = saved::UpgradeLevel(key, highest);
  if (level >= highest) return;
  prefs::SetInt(key, level + 1);
  if (what == "Armor") log::Info("ARMORLEVELNEW:{}", level + 1);
  AnalyticsManager::GetInstance().WeaponUpgrade(what, level + 1);
}

// The value is a stock, not a flag: buying with 2 in store leaves 3.
void AddOne(std::string_view key, std::string_view what) {
  prefs::SetInt(key, prefs::GetInt(key) + 1);
  AnalyticsManager::GetInstance().WeaponBuy(what);
}

}  // namespace

void ShopManagerNew::DoOnBuyWeaponSkin() {
  if (OnBuyWeaponSkin.HasSubscribers()) OnBuyWeaponSkin.Raise();
}

// The event is static and outlives this component, so OnDisable has to remove what is added here.
// A skin granted while the shop is disabled does not reach SkinGranted.
void ShopManagerNew::OnEnable() { OnBuyWeaponSkin.Add(*this, &ShopManagerNew::SkinGranted); }

void ShopManagerNew::OnDisable() { OnBuyWeaponSkin.Remove(*this); }

void ShopManagerNew::Start() {
  // The catalogue comes first, because the strip is filled by the number of weapons in it.
  BuildCatalogue();
  populateScrollView(static_cast<int>(weapons.size()));
}

void ShopManagerNew::BuildCatalogue() {
  GameState& state = GameState::GetInstance();
  // The equipped weapons are loaded from the preferences, since SelectPrimary and SelectSecondary
  // compare against these two fields and swap them.
  state.primaryWeapon = saved::Gun(keys::kPrimaryWeapon, AllGuns::Unarmed);
  state.secondaryWeapon = saved::Gun(keys::kSecondaryWeapon, AllGuns::Unarmed);

  const WeaponProperties& table = WeaponProperties::GetInstance();
  weapons.clear();
  for (const auto& [key, value] : table.weaponsConfiguration.members()) {
    // Card indices 12 and 13 belong to the grenade and the armour, so a thirteenth weapon would
    // collide with the grenade. Entries without a record use up no place, as only weapons already
    // added are counted.
    if (static_cast<int>(weapons.size()) == kWeaponCards) {
      log::Error("The shop has room for {} weapons; {} is left out", kWeaponCards, key);
      continue;
    }
    std::optional<WeaponProperties::Weapons> record = table.GetWeaponProperties(key);
    if (!record) continue;
    // Pictures are filed under the weapon's game index, not its table key: index 7 looks for
    // "Guns/7", "WeaponsTrim/7" and "Guns/Glow/7_glow".
    const std::string number = std::to_string(record->usedGameIndex);
    record->gunImage = PictureIfShipped("Guns/" + number);
    record->gunSkin = PictureIfShipped("WeaponsTrim/" + number);
    record->gunGlow = PictureIfShipped("Guns/Glow/" + number + "_glow");
    weapons.push_back(std::move(*record));
  }
  // Each place takes the lowest order of those after it, as the designers' table expects.
  for (size_t i = 0; i + 1 < weapons.size(); ++i) {
    // Orders 3, 1, 2 become 1, 3, 2 in the first pass and 1, 2, 3 in the second. The outer bound
    // is written as i + 1 because size() - 1 would wrap around for an empty catalogue.
    for (size_t j = i + 1; j < weapons.size(); ++j) {
      if (weapons[j].order < weapons[i].order) std::swap(weapons[i], weapons[j]);
    }
  }
}

// Affordability.

bool ShopManagerNew::Pend(int price, std::string_view currency) {
  // The offer counts as filled even when the player cannot afford it. Only the return value tells
  // that, and Purchase compares again with the stored balance.
  pendingFilled_ = true;
  currencyRequired = price;
  currencyType = std::string(currency);
  const GameStatisticsManager* statistics = GameStatisticsManager::instance.get();
  if (!statistics) {
    // Without statistics the balance is taken as 0, so no positive price passes.
    currencyAvailable = 0;
  } else {
    currencyAvailable =
        currencyType == WeaponProperties::kCash ? statistics->totalCash : statistics->totalMedals;
  }
  return currencyAvailable >= currencyRequired;
}

bool ShopManagerNew::PurchasingWeapon() {
  // Cleared first, so that an early return leaves no offer from an earlier check for Purchase to
  // charge. The other checks begin the same way.
  pendingFilled_ = false;
  if (!selectedWeaponItem) return false;
  const WeaponScrollItem& card = *selectedWeaponItem;
  const WeaponProperties::Weapons& weapon = card.weapon;
  if (!card.Owned()) return Pend(weapon.price, weapon.currency);
  // GrantPending raises the level on buying too, so the comparison includes the limit: if buying
  // gives level 1 and maxUpgrades is 3, levels 1, 2 and 3 can be upgraded and level 4 is full.
  if (card.Level() <= weapon.maxUpgrades) return Pend(weapon.upgradeCost, weapon.upgradeCurrency);
  return false;  // Fully upgraded: there is nothing left to sell.
}

bool ShopManagerNew::PurchasingGrenade() {
  pendingFilled_ = false;
  return selectedGrenade && Pend(selectedGrenade->price, selectedGrenade->currency);
}

bool ShopManagerNew::UpgradingGrenade() {
  pendingFilled_ = false;
  if (!selectedGrenade) return false;
  const int highest = WeaponProperties::GrenadeMaxUpdates();
  // Here the limit is the highest level itself, so reaching it already ends the sale, unlike a
  // weapon's maxUpgrades.
  if (saved::UpgradeLevel(keys::kGrenadeLevel, highest) >= highest) return false;
  return Pend(selectedGrenade->upgradeCost, selectedGrenade->upgradeCurrency);
}

bool ShopManagerNew::PurchasingArmor() {
  pendingFilled_ = false;
  return selectedArmor && Pend(selectedArmor->price, selectedArmor->currency);
}

bool ShopManagerNew::UpgradingArmor() {
  pendingFilled_ = false;
  if (!selectedArmor) return false;
  const int highest = WeaponProperties::ArmorMaxUpdates();
  if (saved::UpgradeLevel(keys::kArmorLevel, highest) >= highest) return false;
  return Pend(selectedArmor->upgradeCost, selectedArmor->upgradeCurrency);
}

void ShopManagerNew::ConfirmGrenadeUpgrade() {
  // Serves armour too, as GrantPending reads this flag for both kinds. It is set before the popup
  // opens, so that the pending deal is already an upgrade by then.
  upgradingGrenade = true;
  ConfirmPurchasePopup();
}

// The transaction.

void ShopManagerNew::Purchase() {
  // The price, the goods, the new hands and a tutorial step that this purchase ends are saved
  // together.
  const PlayerAction action;
  GameStatisticsManager* statistics = GameStatisticsManager::instance.get();
  const int cash = prefs::GetInt(keys::kTotalCash);
  const int medals = prefs::GetInt(keys::kTotalMedals);
  // The statistics are brought in line with the store even if the purchase is then refused.
  if (statistics) {
    statistics->totalCash = cash;
    statistics->totalMedals = medals;
  }
  // The balance as stored now decides, not the one that the popup was opened with.
  const bool inCash = currencyType == WeaponProperties::kCash;
  const int balance = inCash ? cash : medals;
  // A negative price would add money, so it is refused along with a missing offer and a short
  // balance. With 500 stored, a price of 200 leaves 300, and a price of 501 changes nothing.
  if (pendingFilled_ && currencyRequired >= 0 && balance >= currencyRequired) {
    const int left = balance - currencyRequired;
    prefs::SetInt(inCash ? keys::kTotalCash : keys::kTotalMedals, left);
    if (statistics) (inCash ? statistics->totalCash : statistics->totalMedals) = left;
    StartUpgradeAnimation();
    // Has to run before the popup closes: closing one clears upgradingGrenade, and an upgrade
    // would then be granted as a plain purchase.
    GrantPending();
    if (confirmPurchase && confirmPurchase->activeSelf()) {
      VanishConfirmPurchase();
    } else {
      VanishConfirmUpgrade();
    }
    AdvanceAfterPurchase();
  }
  // The offer is used up whether or not it was paid, so one check cannot be charged twice.
  pendingFilled_ = false;
  FinishTransaction();
}

// What is handed over follows previewType and upgradingGrenade, not the price that was charged.
// Both must therefore still be as they were when the offer was checked.
void ShopManagerNew::GrantPending() {
  if (previewType == armor) {
    if (upgradingGrenade) {
      RaiseLevel(keys::kArmorLevel, WeaponProperties::ArmorMaxUpdates(), "Armor");
    } else {
      AddOne(keys::kHasArmor, "Armor");
    }
    return;
  }
  if (previewType == grenade) {
    if (upgradingGrenade) {
      RaiseLevel(keys::kGrenadeLevel, WeaponProperties::GrenadeMaxUpdates(), "Grenade");
    } else {
      AddOne(keys::kGrenades, "Grenade");
    }
    return;
  }
  if (!selectedWeaponItem) return;
  const WeaponScrollItem& card = *selectedWeaponItem;
  // Read once, before anything is written, so that analytics and the store get the same figure.
  // Buying raises the level as well: a card at level 0 is stored at 1.
  const int level = card.Level();
  if (card.Owned()) {
    AnalyticsManager::GetInstance().WeaponUpgrade(card.weapon.gunName, level + 1);
  } else {
    prefs::SetInt(keys::WeaponPurchased(card.key), 1);
    AnalyticsManager::GetInstance().WeaponBuy(card.weapon.gunName);
  }
  prefs::SetInt(keys::WeaponLevel(card.key), level + 1);
}

// Runs after a refused purchase too, which brings the strip and the preview up to date and drops
// the upgrade flag.
void ShopManagerNew::FinishTransaction() {
  RefreshScroller();
  PreviewItemAt(selectedWeaponIndex);
  upgradingGrenade = false;
}

// Equipment.

void ShopManagerNew::SelectPrimary() {
  // During the tutorial this acts only at its own step; shop_closed is the normal state, in which
  // the tutorial no longer restricts anything.
  if (!InState({shop_closed, primary_confirmed})) return;
  if (!selectedWeaponItem) return;
  GameState& state = GameState::GetInstance();
  const auto gun = static_cast<AllGuns>(selectedWeaponItem->weapon.usedGameIndex);
  if (selectedWeaponItem->Owned()) {
    // One weapon cannot fill both places, so choosing the current secondary swaps the two: primary
    // 3 and secondary 5 become primary 5 and secondary 3.
    if (gun == state.secondaryWeapon) {
      std::swap(state.primaryWeapon, state.secondaryWeapon);
    } else {
      state.primaryWeapon = gun;
    }
    EquipPrimarySecondary();
  }
  RefreshScroller();
  if (selectedWeaponItem) PreviewScrollItem(*selectedWeaponItem);
}

void ShopManagerNew::SelectSecondary() {
  if (!InState({shop_closed, secondary_confirmed})) return;
  if (!selectedWeaponItem) return;
  GameState& state = GameState::GetInstance();
  const auto gun = static_cast<AllGuns>(selectedWeaponItem->weapon.usedGameIndex);
  if (selectedWeaponItem->Owned()) {
    // The mirror of the swap in SelectPrimary: choosing the current primary exchanges the two
    // places instead of duplicating it.
    if (gun == state.primaryWeapon) {
      std::swap(state.primaryWeapon, state.secondaryWeapon);
    } else {
      state.secondaryWeapon = gun;
    }
    EquipPrimarySecondary();
  }
  RefreshScroller();
  if (selectedWeaponItem) PreviewScrollItem(*selectedWeaponItem);
}

void ShopManagerNew::EquipPrimarySecondary() {
  const GameState& state = GameState::GetInstance();
  prefs::SetInt(keys::kPrimaryWeapon, NumberOf(state.primaryWeapon));
  prefs::SetInt(keys::kSecondaryWeapon, NumberOf(state.secondaryWeapon));
  // SelectPrimary turns back in this state, so it is the choice of a secondary that ends the
  // tutorial, after both weapons have been written.
  if (tutorialState == secondary_confirmed) UpdateTutorialStateTo(shop_closed);
}

// Skins.

void ShopManagerNew::SetCustomSkin() {
  // The flag is kept per weapon name, and previewing the card again makes the screen reflect it.
  prefs::SetInt(keys::IsCustomSkinned(currentPreviewedWeapon), 1);
  if (selectedWeaponItem) PreviewScrollItem(*selectedWeaponItem);
}

void ShopManagerNew::SetDefaultSkin() {
  prefs::SetInt(keys::IsCustomSkinned(currentPreviewedWeapon), 0);
  if (selectedWeaponItem) PreviewScrollItem(*selectedWeaponItem);
}

void ShopManagerNew::WatchAdToGetSkin() {
  const std::optional<AdRewardType> skin = Parse<AdRewardType>(currentPreviewedWeapon);
  // The weapon's name must also be the name of a reward. The range test relies on the skins lying
  // together in the enumeration from M1911 to Sniper_2; a name outside it asks for no ad.
  if (!skin || *skin < AdRewardType::M1911 || *skin > AdRewardType::Sniper_2) return;
  if (AdsManager_QMX* ads = AdsManager_QMX::_instance.get()) {
    ads->ShowRewardedAd(*skin, GameState::GetInstance().cashRewardAmount);
  }
}

void ShopManagerNew::SkinGranted() {
  log::Info("PreviewUpdated");
  PreviewUpdated();
}

void ShopManagerNew::PreviewUpdated() {
  // Only the weapon preview shows skins. Turning a grenade or armour preview into a weapon one
  // would let an open confirmation pay for one thing and grant another.
  if (previewType != weapon || !selectedWeaponItem) return;
  PreviewScrollItem(*selectedWeaponItem);
}

// The first run.

bool ShopManagerNew::InState(std::initializer_list<TutorialState> states) const {
  return std::find(states.begin(), states.end(), tutorialState) != states.end();
}

}  // namespace game
