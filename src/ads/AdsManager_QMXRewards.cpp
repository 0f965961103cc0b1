// Rewarded videos, and what each kind of reward grants.
#include "ads/AdsManager_QMX.h"
#include "ads/networks/RivetAdsManager.h"
#include "ads/offers/AdButton.h"
#include "ads/rewards/AdRewardPopup.h"
#include "ads/rewards/WatchVideoRewardsManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/Tags.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/statistics/PlayerAction.h"
#include "foundation/tables/MissionDetails.h"
#include "menus/bonus/DailyBonusManager.h"
#include "menus/hub/GUIManager.h"
#include "menus/shop/ShopManagerNew.h"
#include "missions/GUIManagerInGame.h"
#include "missions/bombs/BombManager.h"
#include "missions/hostages/HostageManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "player/character/FPSPlayer.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {
namespace {

using enum AdRewardType;

// Multiplies before it divides, as percent / 100 in whole numbers would be 0 for anything below
// 100. The result is cut towards zero: 25 percent of 150 is 3750 / 100 = 37.
int PercentOf(int percent, int whole) { return percent * whole / 100; }

// The popup only reports. Without one in place the reward already granted still stands.
void Announce(AdRewardType kind, int amount) {
  if (AdRewardPopup::instance) AdRewardPopup::instance->ShowPopup(kind, amount, true);
}

// Both values are stored under the name of the kind, before the shop is told, so that it can find
// them set.
void GrantSkin(AdRewardType kind) {
  prefs::SetInt(keys::SkinPurchased(NameOf(kind)), 1);
  prefs::SetInt(keys::IsCustomSkinned(NameOf(kind)), 1);
  ShopManagerNew::DoOnBuyWeaponSkin();
}

/// For the kinds that a screen of the menu pays out itself.
void GrantThroughMenu(AdRewardType kind) {
  // This is a range test on the order of the enumeration: the skins must stay together from M1911
  // to Sniper_2, and a kind inserted between them would be granted as a skin. A kind that matches
  // no branch, or whose screen does not exist at the moment, grants nothing.
  if (kind >= M1911 && kind <= Sniper_2) {
    GrantSkin(kind);
  } else if (kind == mission_unlock && GUIManager::instance) {
    GUIManager::instance->ForceUnlockNextMission();
  } else if (kind == dailyRewardClaim && DailyBonusManager::dailyBonusManager) {
    DailyBonusManager::dailyBonusManager->ClaimBonusFromAd();
  } else if (kind == watchVideoReward && WatchVideoRewardsManager::instance) {
    WatchVideoRewardsManager::instance->GiveReward();
  }
}

}  // namespace

// Asks by the same rewardedAdPriority as ShowRewardedAd, so a network that the priority leaves out
// cannot make an offer look available. It starts no load.
bool AdsManager_QMX::IsRewardedAdAvailable() const {
  return TryInOrder(
      rewardedAdPriority, [this] { return adMob_rewardedAd && adMob_rewardedAd->loaded(); },
      [this] { return rivetAdsManager && rivetAdsManager->IsRivetRewardedAdAvailable(); });
}

void AdsManager_QMX::ShowRewardedAd(AdRewardType incentive, int amountToAdd) {
  log::Info("ShowRewardedAd");
  // Leaves before SetRewardProperties, so a refused request neither counts as a watched ad in the
  // analytics nor changes lastIncentive.
  if (dontShowAnyAdOnAnyPlatform) return;
  log::Info("ShowRewardedAd => incentive : {} ,   amountToAdd :{}", NameOf(incentive), amountToAdd);
  // The reward has to be stored before a video starts, because Set_Reward takes no arguments and
  // reads these fields once the video is over. When there is nothing to grant, no video is shown.
  if (!SetRewardProperties(incentive, amountToAdd)) return;

  const auto first = [this] {
    if (ShowIfLoaded(adMob_rewardedAd)) return true;
    // Nothing was loaded: start a load for the next request, and let the priority decide whether
    // the second network is asked now.
    CreateAndLoadAdmob_RewardedAd();
    return false;
  };
  const auto second = [this] {
    const bool available = rivetAdsManager && rivetAdsManager->IsRivetRewardedAdAvailable();
    if (available) rivetAdsManager->ShowRivetRewardedAd();
    return available;
  };
  TryInOrder(rewardedAdPriority, first, second);
}

// Loads from both networks whatever rewardedAdPriority says. The second one ignores the call until
// it is initialized.
void AdsManager_QMX::LoadRewardedVideo() {
  CreateAndLoadAdmob_RewardedAd();
  if (rivetAdsManager) rivetAdsManager->LoadAd_RewardedVideo();
}

void AdsManager_QMX::Show_AdmobRewardedAd() {
  if (adMob_rewardedAd) adMob_rewardedAd->Show();
}

void AdsManager_QMX::CreateAndLoadAdmob_RewardedAd() {
  adMob_rewardedAd = services::Ads().Load(
      FullScreenAd::Format::Rewarded, UnitId(AdmobTestIds::Rewarded(), adMob_RewardedVideo_IDs));
  FullScreenAd& ad = *adMob_rewardedAd;
  ad.onLoaded.Add([] { log::Info("HandleRewardedAdLoaded event received"); });
  ad.onFailedToLoad.Add([](std::string message) {
    log::Info("HandleRewardedAdFailedToLoad event received with message: {}", message);
  });
  ad.onOpening.Add([] { log::Info("HandleRewardedAdOpening event received"); });
  ad.onFailedToShow.Add([](std::string message) {
    log::Info("HandleRewardedAdFailedToShow event received with message: {}", message);
  });
  // The amount and type reported by the network are only logged. What the player gets comes from
  // lastIncentive and the amounts stored with it.
  ad.onEarned.Add(*this, [this](int amount, std::string type) {
    log::Info("HandleRewardedAdRewarded event received for {} {}", amount, type);
    log::Info("ADMOB Reward User!");
    Set_Reward();
  });
  // Runs whether or not the reward was earned; payment hangs on onEarned alone. The closed ad is
  // replaced here, so that the next offer has a video.
  ad.onClosed.Add(*this, [this] {
    log::Info("HandleRewardedAdClosed event received");
    CreateAndLoadAdmob_RewardedAd();
  });
}

// Changes only the amount that belongs to the requested kind; the others keep their last values.
// lastIncentive is assigned at the end, so an early false leaves the previous kind in place.
bool AdsManager_QMX::SetRewardProperties(AdRewardType incentive, int amountToAdd) {
  if (incentive != none) AnalyticsManager::GetInstance().WatchAd(incentive);
  if (incentive == hp_refill) {
    const MissionDetails& details = MissionDetails::GetInstance();
    const MissionDetails::Mission* mission = details.FindByNumber(
        details.GetMissionNumberFromEnum(GameState::GetInstance().currentMission));
    if (!mission) return false;
    // Turns the percentage into health points of the current mission: 25 with a playerHealth of
    // 200 stores 50. GrantHealth then heals by that number as it stands.
    hpAmountReward = PercentOf(amountToAdd, mission->playerHealth);
  }
  if (incentive == armor_buy || incentive == armor_equip) armorAmountReward = amountToAdd;
  if (incentive == grenade_buy) grenadeAmountReward = amountToAdd;
  if (incentive == ammo_refill) ammoAmountReward = amountToAdd;
  if (incentive == timer_refill) timerAmountReward = amountToAdd;
  // For additional_cash this is still a percentage. GrantShareOfMissionCash turns it into a sum
  // when the video has been watched.
  if (incentive == additional_cash || incentive == IAP_cash) cashAmountReward = amountToAdd;
  lastIncentive = incentive;
  return true;
}

void AdsManager_QMX::Set_Reward() {
  log::Info("Setting Reward!!!");
  // A video watched is paid, and whatever the reward moves on (a day of the calendar, a step of
  // the ladder) is moved, in one save.
  const PlayerAction action;
  // Listeners run before the grant below, so they still see the old balances and counts.
  onRewardEarned.Raise(lastIncentive);
  GameState& state = GameState::GetInstance();
  GUIManagerInGame* hud = GUIManagerInGame::instance.get();
  switch (lastIncentive) {
    case armor_buy:
      if (hud) hud->IncrementArmor(armorAmountReward);
      return Announce(armor_buy, armorAmountReward);
    case armor_equip:
      if (hud) hud->IncrementArmorAndEquip(armorAmountReward);
      return;
    case grenade_buy:
      if (hud) hud->IncrementGrenades(grenadeAmountReward);
      return Announce(grenade_buy, grenadeAmountReward);
    case hp_refill:
      return GrantHealth();
    case ammo_refill:
      // Reserve ammunition can be given only where there is a HUD; elsewhere neither the grant nor
      // the popup happens.
      if (!hud) return;
      AddAmmo(ammoAmountReward);
      return Announce(ammo_refill, ammoAmountReward);
    case timer_refill:
      return GrantTime();
    case IAP_cash:
    case low_currency_cash:
      // Cash and medals of these kinds are paid from the amounts in GameState, the same ones that
      // AdButton::Start puts on its button, and not from cashAmountReward.
      GameStatisticsManager::instance->IncrementCash(state.cashRewardAmount);
      return Announce(lastIncentive, state.cashRewardAmount);
    case IAP_medals:
    case low_currency_medals:
      GameStatisticsManager::instance->IncrementMedals(state.medalsRewardAmount);
      return Announce(lastIncentive, state.medalsRewardAmount);
    case additional_cash:
      return GrantShareOfMissionCash();
    case no_ads:
      log::Info("SetReward for no_ads ");
      state.noAdsForThisSession = true;
      // The session flag stops later interstitials but does nothing to a banner already on screen,
      // so the banner is moved away here.
      Hide_AdmobBanner_TopCenter();
      return Announce(no_ads, timerAmountReward);
    default:
      return GrantThroughMenu(lastIncentive);
  }
}

void AdsManager_QMX::GrantHealth() const {
  const Object* body = scene::FindWithTag(tags::kPlayer);
  FPSPlayer* player = body ? body->Get<FPSPlayer>() : nullptr;
  GUIManagerInGame* hud = GUIManagerInGame::instance.get();
  if (!player) return;
  // The heal comes before the check for a popup and a HUD, so the player gets it even where there
  // is nothing to display it.
  player->HealPlayer(static_cast<float>(hpAmountReward));
  // The popup gives the heal as a share of the HUD's player, and closes the HUD's revive panel.
  if (!AdRewardPopup::instance || !hud) return;
  Announce(hp_refill, hpAmountReward);
  hud->AdHealthMenu->SetActive(false);
  hud->healthCounter->object().SetActive(true);
  hud->adPanelSkipped = true;
}

void AdsManager_QMX::GrantTime() const {
  if (!GameState::TimerAvailable()) return;
  // The hostage clock comes first; the bomb clock is extended only when no hostage manager is
  // active in the scene.
  if (HostageManager::instance && HostageManager::instance->activeInScene) {
    HostageManager::instance->IncreaseHostageTime(timerAmountReward);
  } else if (BombManager::instance && BombManager::instance->activeInScene) {
    BombManager::instance->IncreaseBombTime(timerAmountReward);
  }
  // From now on CanOffer refuses extra time on the offer buttons, until one of them starts anew
  // and clears the flag.
  AdButton::timerAdWatched = true;
  Announce(timer_refill, timerAmountReward);
}

void AdsManager_QMX::GrantShareOfMissionCash() {
  GameStatisticsManager& statistics = *GameStatisticsManager::instance;
  const int position = saved::CurrentLevel();
  // Positions count from 1 and the table from 0, so position 3 reads entry 2. A position outside
  // the table pays nothing and leaves the stored percentage alone.
  if (position < 1 || position > std::ssize(statistics.missionCashOnSuccess)) return;
  // The field changes meaning here, from a percentage to a sum: 50 with a mission worth 300
  // becomes 150. The balance, the HUD total and the popup below all use that sum.
  cashAmountReward = PercentOf(cashAmountReward, statistics.missionCashOnSuccess[position - 1]);
  statistics.IncrementCash(cashAmountReward);
  if (GUIManagerInGame* hud = GUIManagerInGame::instance.get()) {
    hud->randomCash += cashAmountReward;
    hud->totalCahsOnSuccessText->text = std::to_string(hud->randomCash);
  }
  Announce(additional_cash, cashAmountReward);
}

void AdsManager_QMX::AddAmmo(int ammoToAdd) {
  const PlayerWeapons* inventory = scene::FindFirst<PlayerWeapons>();
  if (!inventory) return;
  const int slot = NumberOf(GameState::GetInstance().currentWeapon);
  // The weapon in hand may have no slot in the order, or an empty one; then nothing is added.
  if (slot < 0 || slot >= std::ssize(inventory->weaponOrder) || !inventory->weaponOrder[slot]) {
    return;
  }
  WeaponBehavior* held = inventory->weaponOrder[slot]->Get<WeaponBehavior>();
  if (!held) return;
  WeaponBehavior& weapon = *held;
  // Stops only when reserve and magazine are both full; a half-empty magazine is still filled when
  // the reserve is at its limit.
  if (weapon.ammo >= weapon.maxAmmo && weapon.bulletsLeft >= weapon.bulletsPerClip) return;
  // The reserve stops at maxAmmo: 100 plus 25 with a limit of 120 gives 120.
  weapon.ammo = std::min(weapon.maxAmmo, weapon.ammo + ammoToAdd);
  weapon.bulletsLeft = weapon.bulletsPerClip;
}

}  // namespace game
