/*
 * Gives the player extras during a mission: gift boxes, grenades, armour, recovery kits and the
 * offer of an ad for health. Grenades and armour are stocks in the preferences, raised through
 * AddToStock, while medals belong to the statistics. A gift runs in timed steps from TrigGift
 * through GiftBoxAward to the moment when VanishGift is allowed to clear it away. Recovery kits
 * are offered by EnableInjection and paid for with an ad or with medals.
 */
#include "ads/AdsManager_QMX.h"
#include "engine/animation/Animator.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/statistics/PlayerAction.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "player/character/FPSPlayer.h"
#include "player/feedback/PowerUpNotifier.h"

namespace game {
namespace {

constexpr std::string_view kLowHealthTerm = "Health Low! Use Recovery Kit!";
constexpr float kAdKitHealth = 150.0f;
constexpr int kRevivePercent = 15;

/// Adds to a stock, and shows both the gain and the new total.
void AddToStock(std::string_view key, int amount, Text& gain, Text& total) {
  prefs::SetInt(key, prefs::GetInt(key) + amount);
  gain.text = fmt::format("{}X", amount);
  // Read back from the preferences, so the label shows what is really stored. With 2 in stock and
  // 1 added, the labels read 1X and 3.
  total.text = std::to_string(prefs::GetInt(key));
}

}  // namespace

void GUIManagerInGame::TrigGift() {
  // Keeps VanishGift from closing the new gift until it has been on show for a while.
  shouldVanishGift_ = false;
  // The upper bound is excluded, so this gives 1, 2 or 3: a grenade, medals or armour.
  boxNumber = random::Range(1, 4);
  Show(completeFade);
  Show(GiftBox);
  After(0.1f, &GUIManagerInGame::GiftBoxAward);
}

void GUIManagerInGame::GiftBoxAward() {
  const PlayerAction action;
  Show(canvas);
  for (const auto& part : {gift1, gift1Ray}) Show(part, boxNumber == 1);
  for (const auto& part : {gift2, gift2Ray}) Show(part, boxNumber == 2);
  for (const auto& part : {gift3, gift3Ray}) Show(part, boxNumber == 3);
  if (boxNumber == 1) {
    IncrementGrenades(1);
  } else if (boxNumber == 2) {
    // Gives 5, 10 or 15 medals.
    const int medals = 5 * random::Range(1, 4);
    medalCount->text = fmt::format("{}X", medals);
    GameStatisticsManager::instance->totalMedals += medals;
    GameStatisticsManager::instance->SaveStats();
  } else {
    AddArmor(1);
  }
  After(2.0f, &GUIManagerInGame::EnableVanishGift);
}

void GUIManagerInGame::VanishGift() {
  // A call that comes too early is ignored and not remembered, so it has to be made again once the
  // flag is set.
  if (!shouldVanishGift_) return;
  canvas->Require<Animator>().SetEnabled(false);
  for (const auto& part :
       {completeFade, GiftBox, gift1Ray, gift1, gift2Ray, gift2, gift3Ray, gift3}) {
    Hide(part);
  }
}

void GUIManagerInGame::IncrementGrenades(int amount) {
  AddToStock(keys::kGrenades, amount, *grenadeCount, *GrenText);
}

void GUIManagerInGame::AddArmor(int amount) {
  AddToStock(keys::kHasArmor, amount, *armorCount, *ArmorText);
}

// Unlike AddArmor, which only changes the stock and its labels, this also has the player object
// update its armour pricing. It therefore needs playerObj, which Start looks up.
void GUIManagerInGame::IncrementArmor(int amount) {
  AddArmor(amount);
  playerObj->Require<FPSPlayer>().UpdateArmorPricing();
}

void GUIManagerInGame::IncrementArmorAndEquip(int amount) {
  AddArmor(amount);
  playerObj->Require<FPSPlayer>().EquipArmor();
}

void GUIManagerInGame::EnableInjection() {
  const bool byAd = RewardedAdAvailable();
  const bool byMedals = injectionPrice < GameStatisticsManager::instance->totalMedals;
  // The offer is made once. A call that finds neither an ad nor enough medals returns before the
  // flag is set, so a later call can still make it.
  if (injectionAlreadyShown || !(byAd || byMedals)) return;
  injectionAlreadyShown = true;
  Show(injectionPanel);
  Show(injectionButtonAds, byAd);
  // Medals are the fallback: when an ad is available, only the ad button shows, however many
  // medals the player has.
  Show(injectionButtonMedals, !byAd);
  if (byAd) {
    powerUpNotifier->Require<PowerUpNotifier>().Picked(kLowHealthTerm);
  } else {
    Announce(kLowHealthTerm);
  }
}

void GUIManagerInGame::DisableInjection() { Hide(injectionPanel); }

void GUIManagerInGame::InjectionWithAds() {
  DisableInjection();
  // The health is given at once and does not depend on an ad having been watched.
  playerObj->Require<FPSPlayer>().HealPlayer(kAdKitHealth);
  Announce("Health Recovered! Ad will show at end.");
}

void GUIManagerInGame::InjectionWithMedals() {
  const PlayerAction action;
  DisableInjection();
  // The price is taken by adding a negative amount.
  GameStatisticsManager::instance->IncrementMedals(-injectionPrice);
  playerObj->Require<FPSPlayer>().RecoveryKitCalled();
  Announce("Health Recovered!");
}

void GUIManagerInGame::ShowFullHealthAdPanel() { Show(AdHealthMenu); }

void GUIManagerInGame::ShowAD() {
  // Also covers a missing ads manager, so the pointer used below is not null.
  if (!RewardedAdAvailable()) return;
  AdsManager_QMX::_instance->ShowRewardedAd(AdRewardType::hp_refill, kRevivePercent);
}

void GUIManagerInGame::SkipFullHealthAdPanel() {
  time::SetScale(1.0f);
  Hide(AdHealthMenu);
  Show(healthCounter->object());
  // Declining the offer means taking the damage kept in tempGlobalDamage. Time is set running
  // again and the health bar shown before it lands.
  playerObj->Require<FPSPlayer>().ApplyDamage(tempGlobalDamage, false);
  adPanelSkipped = true;
}

}  // namespace game
