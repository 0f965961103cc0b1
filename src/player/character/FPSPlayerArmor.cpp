/*
 * Keeps the armour's points, its worn flag and the stock of kits in step with the preferences and
 * the HUD. StartArmor loads them, PublishArmor writes the points back as they change, and
 * EquipArmor refills them from a kit or for cash. Damage passes through AbsorbWithArmor before it
 * reaches health. UpdateArmorPricing must run after a change of points, kits or cash, since it
 * picks the widgets from all three.
 */
#include "engine/storage/Prefs.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/Tags.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/statistics/PlayerAction.h"
#include "foundation/tables/WeaponProperties.h"
#include "missions/GUIManagerInGame.h"
#include "player/MissionStatus.h"
#include "player/character/FPSPlayer.h"
#include "player/feedback/PowerUpNotifier.h"

namespace game {

namespace {

constexpr std::string_view kArmorWornKey = "Armor";
constexpr std::string_view kArmorProgressKey = "ArmorProgress";

int Kits() { return prefs::GetInt(keys::kHasArmor); }

bool CanPay(std::optional<int> price) {
  const auto& purse = GameStatisticsManager::instance;
  // False without a price or statistics, which is what lets callers dereference both once this has
  // returned true.
  return price && purse && purse->totalCash >= *price;
}

void Show(Handle<Object> widget, bool shown) {
  if (widget) widget->SetActive(shown);
}

}  // namespace

void FPSPlayer::StartArmor() {
  const int level = saved::UpgradeLevel(keys::kArmorLevel, WeaponProperties::ArmorMaxUpdates());
  log::Info("ARMORLEVEL:{}", level);
  // If the level has no entry, the full points keep their earlier value and the price stays
  // absent, so the armour can't be bought.
  if (const auto armorObject = WeaponProperties::GetInstance().GetArmorProperties(level)) {
    ArmorHitPoints = armorObject->Health;
    armorPrice = armorObject->price;
  }
  if (isTraining) return;
  isArmor = prefs::GetInt(kArmorWornKey) == 1;
  UpdateArmor();
  if (ArmorProgress <= 0.0f) DropSpentArmor();
  UpdateArmorPricing();
}

void FPSPlayer::PublishArmor() {
  // The bar shows a share: 50 points of 200 fill a quarter of it.
  if (ArmorBar) ArmorBar->SetFill(ArmorProgress / ArmorHitPoints);
  prefs::SetFloat(kArmorProgressKey, ArmorProgress);
}

void FPSPlayer::StoreArmorWorn(bool worn) {
  if (!isTraining) prefs::SetInt(kArmorWornKey, worn ? 1 : 0);
}

void FPSPlayer::DropSpentArmor() {
  StoreArmorWorn(false);
  isArmor = false;
  ArmorProgress = 0.0f;
  UpdateArmorPricing();
}

float FPSPlayer::AbsorbWithArmor(float damage) {
  if (!isArmor) return damage;
  // Must be decided before the points are reduced. With 30 points, a hit of 50 takes all 30, ends
  // the armour and returns 20. A hit of exactly 30 returns 0 and leaves the flag set, for
  // ApplyDamage to clear at the next hit.
  isArmor = damage <= ArmorProgress;
  const float absorbed = std::min(damage, ArmorProgress);
  ArmorProgress -= absorbed;
  return damage - absorbed;
}

void FPSPlayer::EquipArmor() {
  if (isTraining) return;
  // A kit taken from the stock, or the cash paid, is saved with the armour worn.
  const PlayerAction action;
  // The order protects the player's stock: full armour costs nothing, and a kit is used before any
  // cash.
  if (ArmorProgress >= ArmorHitPoints) {
    PowerUpNotifier::Notify(tags::kPowerUp, "Armor health full");
  } else if (Kits() > 0) {
    prefs::SetInt(keys::kHasArmor, Kits() - 1);
    WearArmor();
  } else if (CanPay(armorPrice)) {
    BuyArmor();
    WearArmor();
  } else {
    PowerUpNotifier::Notify(tags::kPowerUp, "Not enough cash");
  }
  UpdateArmorPricing();
}

void FPSPlayer::WearArmor() {
  isArmor = true;
  StoreArmorWorn(true);
  // The full points go to the preferences first because UpdateArmor reads them from there. This is
  // a refill, not an addition: 50 of 200 becomes 200, not 250.
  prefs::SetFloat(kArmorProgressKey, ArmorHitPoints);
  UpdateArmor();
  PlayEffectAt(armorSound, mainCamTransform->position());
  PowerUpNotifier::Notify(tags::kPowerUp, "Armor Equipped");
}

void FPSPlayer::BuyArmor() {
  PowerUpNotifier::Notify(tags::kPowerUp,
                          fmt::format("{} {}", *armorPrice, Localized("cash deducted")));
  if (const auto& hud = GUIManagerInGame::instance) Show(hud->cashGainedAnim, true);
  After(1.0f, &FPSPlayer::OffCashAnim);
  // Needs CanPay to have been true, as EquipArmor ensures; the price and the statistics are used
  // here without a test.
  GameStatisticsManager::instance->totalCash -= *armorPrice;
  GameStatisticsManager::instance->SaveStats();
}

void FPSPlayer::OffCashAnim() {
  if (const auto& hud = GUIManagerInGame::instance) Show(hud->cashGainedAnim, false);
}

void FPSPlayer::UpdateArmor() {
  ArmorProgress = prefs::GetFloat(kArmorProgressKey);
  if (ArmorAmount) ArmorAmount->text = std::to_string(Kits());
}

void FPSPlayer::UpdateArmorPricing() {
  const auto& hud = GUIManagerInGame::instance;
  if (!hud || isTraining || status::InTraining()) return;
  const bool worn = ArmorProgress > 0.0f;
  const bool stocked = Kits() >= 1 || worn;
  // Exactly one state holds: stocked, for sale or neither. With no kit, no armour and 300 cash
  // against a price of 500, the equip button goes and the ad button appears.
  const bool forSale = !stocked && CanPay(armorPrice);

  Show(hud->armorHUDEquipButton, stocked || forSale);
  Show(armorAdButton, !stocked && !forSale);
  Show(hud->armorGlow, worn);
  Show(ArmorMedalsPrice, forSale);
  if (ArmorAmount) {
    ArmorAmount->text = std::to_string(Kits());
    ArmorAmount->object().SetActive(stocked);
  }
  // The badge may have just been hidden, so inactive texts are searched as well.
  Text* price = ArmorMedalsPrice ? ArmorMedalsPrice->GetInChildren<Text>(Hidden::Include) : nullptr;
  if (price && forSale) price->text = std::to_string(*armorPrice);
}

}  // namespace game
