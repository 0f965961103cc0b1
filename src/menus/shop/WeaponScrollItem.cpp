/*
 * Fills the shop's cards and derives weapon figures from a level. AssignItemProperties stores the
 * weapon and its key; the level, ownership and stat methods then look up saved values through that
 * key, so they need it set first. Current and next-level figures go through the same static
 * functions, which take the weapon and level as arguments and touch no card. Widget handles are
 * tested before use, so a card may lack some of its parts.
 */
#include "menus/shop/WeaponScrollItem.h"

#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"

namespace game {
namespace {

void SetShown(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetLabel(const Handle<Text>& label, std::string_view text) {
  if (label) label->text = std::string(text);
}

/// The cards show the cash icon for any spelling of cash.
void ShowCurrency(std::string_view currency, const Handle<Object>& cash,
                  const Handle<Object>& medal) {
  const bool inCash = LooksLikeCash(currency);
  SetShown(cash, inCash);
  SetShown(medal, !inCash);
}

/// The whole steps of a figure between its first and last level. A weapon that has no upgrades
/// stays at its first figure.
int Step(int first, int last, int upgrades) { return upgrades > 0 ? (last - first) / upgrades : 0; }

}  // namespace

bool LooksLikeCash(std::string_view currency) {
  return strings::ToLower(currency) == WeaponProperties::kCash;
}

// Whole-number steps drop the remainder, so the last level can fall short of RNGf: from 10 to 25
// over 4 upgrades the step is 3, and level 4 gives 22.
float WeaponScrollItem::RangeAt(const WeaponProperties::Weapons& weapon, int level) {
  return static_cast<float>(weapon.RNGi +
                            Step(weapon.RNGi, weapon.RNGf, weapon.maxUpgrades) * level);
}

float WeaponScrollItem::DamageAt(const WeaponProperties::Weapons& weapon, int level) {
  return static_cast<float>(weapon.DMGi +
                            Step(weapon.DMGi, weapon.DMGf, weapon.maxUpgrades) * level);
}

float WeaponScrollItem::AccuracyAt(const WeaponProperties::Weapons& weapon, int level) {
  // Keeps the division below from dividing by zero; without upgrades the level has no effect.
  if (weapon.maxUpgrades <= 0) return weapon.accuracyMin;
  // Divides as float, unlike range and damage: 0.5 to 0.9 over 4 upgrades steps by 0.1, so level 2
  // gives about 0.7.
  const float step =
      (weapon.accuracyMax - weapon.accuracyMin) / static_cast<float>(weapon.maxUpgrades);
  return weapon.accuracyMin + step * static_cast<float>(level);
}

int WeaponScrollItem::Level() const { return saved::WeaponLevel(key); }

bool WeaponScrollItem::Owned() const { return prefs::GetInt(keys::WeaponPurchased(key)) == 1; }

void WeaponScrollItem::AssignItemProperties(int i, const WeaponProperties::Weapons& wP,
                                            const Sprite& gImage, const std::string& gName,
                                            const std::string& gPrice, const std::string& currency,
                                            bool purchased, int actualIndex) {
  weapon = wP;
  index = i;
  // The key comes from the weapon's enum value, not from its place `i` in the strip, so the order
  // of the cards does not affect which saved values are read.
  key = NameOf(static_cast<AllGuns>(actualIndex));
  if (gunImage) gunImage->sprite = gImage;
  SetLabel(gunName, gName);
  SetLabel(gunPrice, gPrice);
  ShowCurrency(currency, cashImage, medalImage);
  AssignPurchasedProperty(purchased);
}

void WeaponScrollItem::AssignPurchasedProperty(bool purchased) {
  SetShown(lockImage, !purchased);
  // Hides the price through the icon's parent, which leaves the icon's own flag as ShowCurrency
  // set it.
  if (cashImage) SetShown(Handle<Object>(cashImage->parent()), !purchased);
}

void WeaponScrollItem::EnableSelection(std::string_view textString) {
  if (!selectionText) return;
  selectionText->text = Localized(textString);
  SetShown(Handle<Object>(selectionText->object().parent()), true);
}

void WeaponScrollItem::DisableSelection() {
  if (selectionText) SetShown(Handle<Object>(selectionText->object().parent()), false);
}

void WeaponScrollItem::CalculateStats() {
  // Read once, so that the three figures belong to the same level. They are a snapshot and need
  // another call after an upgrade.
  const int level = Level();
  range = RangeAt(weapon, level);
  damage = DamageAt(weapon, level);
  accuracy = AccuracyAt(weapon, level);
}

// Reads the saved level anew, so it does not depend on CalculateStats having run.
float WeaponScrollItem::CalculateNextLevelRange() const { return RangeAt(weapon, Level() + 1); }

float WeaponScrollItem::CalculateNextLevelDamage() const { return DamageAt(weapon, Level() + 1); }

float WeaponScrollItem::CalculateNextLevelAccuracy() const {
  return AccuracyAt(weapon, Level() + 1);
}

void GrenadeScrollItem::AssignItemProperties(const Sprite& gImage, const std::string& gName,
                                             const std::string& gPrice,
                                             const std::string& currency) {
  if (gunImage) gunImage->sprite = gImage;
  SetLabel(gunName, gName);
  SetLabel(gunPrice, gPrice);
  ShowCurrency(currency, cashImage, medalImage);
}

}  // namespace game
