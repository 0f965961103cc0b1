#pragma once

#include <memory>

#include "ads/networks/AdIDs.h"
#include "ads/networks/AdPriority.h"
#include "engine/services/AdNetwork.h"
#include "foundation/Common.h"
#include "foundation/state/Enumerations.h"

namespace game {

class RivetAdsManager;

/// The one place where screens ask for ads, and where rewarded ones pay out. It outlives scenes.
class AdsManager_QMX final : public Component {
 public:
  static inline Handle<AdsManager_QMX> _instance;

  Handle<RivetAdsManager> rivetAdsManager;
  bool useTestModeForAll = true;
  /// Stops every ad from showing; they are still loaded.
  bool dontShowAnyAdOnAnyPlatform = false;
  AdIDs adMob_TopCenterBanner_IDs;
  AdIDs adMob_StaticInterstitial_IDs;
  AdIDs adMob_Interstitial_IDs;
  AdIDs adMob_AppOpenAd_IDs;
  AdIDs adMob_RewardedVideo_IDs;
  AdPriority rewardedAdPriority = AdPriority::admobOnly;
  AdPriority interstitialAdPriority = AdPriority::admobOnly;
  /// Where the banner goes to hide: below the screen.
  int bannerHidePosX = 0;
  int bannerHidePosY = 1000;

  // What the latest request will grant.
  AdRewardType lastIncentive = AdRewardType::armor_buy;
  int cashAmountReward = 50;
  int armorAmountReward = 2;
  int grenadeAmountReward = 2;
  int hpAmountReward = 25;
  int ammoAmountReward = 25;
  int timerAmountReward = 15;

  void Show_AdmobBanner_TopCenterAt(AdPosition position);
  void Hide_AdmobBanner_TopCenter();

  /// With nothing loaded, these two only start a load.
  void Show_AdmobStaticInterstitial();
  void Show_AdmobInterstitial();
  /// An interstitial from the network that interstitialAdPriority picks.
  void ShowAD();
  void ShowGameWinAd() { ShowAD(); }
  void ShowGameLoseAd() { ShowAD(); }
  void ShowGamePauseAd() { ShowAD(); }
  void ShowLoadingAd() { ShowAD(); }
  void ShowAppOpenAdOnSplash();

  bool IsRewardedAdAvailable() const;
  /// Remembers the reward, which is granted when a network reports the video watched. The amount
  /// is a percentage for hp_refill and additional_cash.
  void ShowRewardedAd(AdRewardType incentive, int amountToAdd);
  /// Raised when a rewarded video has been watched to its end, with the kind it was asked for.
  Event<AdRewardType> onRewardEarned;
  void LoadRewardedVideo();
  void Show_AdmobRewardedAd();
  /// Grants lastIncentive.
  void Set_Reward();
  /// Tops up the reserve of the weapon in hand, and fills its magazine for free.
  static void AddAmmo(int ammoToAdd);

  /// The unit to ask for: the test one, or the configured one.
  std::string UnitId(const AdIDs& test, const AdIDs& configured) const;

 private:
  void Awake() override;
  void Start() override;

  void OnAppStateChanged(bool background);
  void RequestBanner_TopCenter(AdPosition position);
  void RequestAdmobStaticInterstitial();
  void RequestAdmobInterstitial();
  std::shared_ptr<FullScreenAd> LoadInterstitial(const AdIDs& ids,
                                                 void (AdsManager_QMX::*reload)());
  bool InterstitialsAllowed() const;
  static bool ShowIfLoaded(const std::shared_ptr<FullScreenAd>& ad);

  void CreateAndLoadAdmob_RewardedAd();
  /// False when there is nothing to grant.
  bool SetRewardProperties(AdRewardType incentive, int amountToAdd);
  void GrantHealth() const;
  void GrantTime() const;
  void GrantShareOfMissionCash();

  std::shared_ptr<BannerAd> bannerView_TopCenter;
  std::shared_ptr<FullScreenAd> adMob_static_interstitial;
  std::shared_ptr<FullScreenAd> adMob_interstitial;
  std::shared_ptr<FullScreenAd> adMob_rewardedAd;
  bool isFirstLoadOf_TopCenter = false;
};

}  // namespace game
