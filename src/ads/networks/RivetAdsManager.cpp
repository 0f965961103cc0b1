/*
 * Runs the second network through its events. InitializeAds subscribes and starts it, completion
 * loads both placements, and a loaded event raises the flag that the availability checks read.
 * When a show ends, a completed rewarded video is paid through the facade's Set_Reward, and the
 * placement is loaded again. Loads asked for before initialization are dropped, since the
 * completion handler starts them anyway.
 */
#include "ads/networks/RivetAdsManager.h"

#include "ads/AdsManager_QMX.h"

namespace game {
namespace {

bool Ready() {
  return services::PlacementAds().supported() && services::PlacementAds().initialized();
}

}  // namespace

void RivetAdsManager::InitializeAds() {
  PlacementNetwork& network = services::PlacementAds();
  // All handlers are attached before Initialize, so that no result can arrive unheard.
  network.onInitialized.Add(*this, &RivetAdsManager::OnInitializationComplete);
  network.onFailedToInitialize.Add(*this, &RivetAdsManager::OnInitializationFailed);
  network.onLoaded.Add(*this, &RivetAdsManager::OnRivetAdsAdLoaded);
  // The extra argument is passed on as action, so one handler serves both failures and the log
  // still tells them apart.
  network.onFailedToLoad.Add(*this, &RivetAdsManager::OnRivetAdsFailure, "loading");
  network.onFailedToShow.Add(*this, &RivetAdsManager::OnRivetAdsFailure, "showing");
  network.onShowComplete.Add(*this, &RivetAdsManager::OnRivetAdsShowComplete);
  network.Initialize(rivet_Game_IDs.androidID, _testMode);
  log::Info("Rivet Ads Initialize");
}

void RivetAdsManager::Load(const std::string& placement, FullScreenAd::Format format,
                           bool& loaded) {
  if (!services::PlacementAds().initialized()) return;
  log::Info("Loading Ad: {}", placement);
  // The flag falls before the request goes out and rises again only in OnRivetAdsAdLoaded, so the
  // placement counts as unavailable while it loads.
  loaded = false;
  services::PlacementAds().Load(placement, format);
}

void RivetAdsManager::LoadAd_Interstitial() {
  Load(interstitial(), FullScreenAd::Format::Interstitial, isRivetInterstitialAdLoaded);
}

void RivetAdsManager::LoadAd_RewardedVideo() {
  Load(rewarded(), FullScreenAd::Format::Rewarded, isRewardedAdLoaded);
}

bool RivetAdsManager::IsRivetInterstitialAdAvailable() const {
  return services::PlacementAds().initialized() && isRivetInterstitialAdLoaded;
}

bool RivetAdsManager::IsRivetRewardedAdAvailable() const {
  return services::PlacementAds().initialized() && isRewardedAdLoaded;
}

void RivetAdsManager::ShowRivetInterstitialAd() {
  if (Ready()) services::PlacementAds().Show(interstitial());
}

void RivetAdsManager::ShowRivetRewardedAd() {
  // Not ready means unsupported or uninitialized. Load checks the second again, so before
  // initialization this call has no effect.
  if (!Ready()) return LoadAd_RewardedVideo();
  services::PlacementAds().Show(rewarded());
}

void RivetAdsManager::OnInitializationComplete() {
  log::Info("Rivet Ads initialization complete.");
  LoadAd_Interstitial();
  LoadAd_RewardedVideo();
}

void RivetAdsManager::OnInitializationFailed(Failure failure) {
  log::Info("Rivet Ads Initialization Failed: {} - {}", failure.error, failure.message);
}

void RivetAdsManager::OnRivetAdsAdLoaded(std::string placementId) {
  log::Info("Ad Loaded: {}", placementId);
  // The event carries only an id, so it is compared with both placements; an id that matches
  // neither changes no flag.
  if (placementId == interstitial()) isRivetInterstitialAdLoaded = true;
  if (placementId == rewarded()) isRewardedAdLoaded = true;
}

void RivetAdsManager::OnRivetAdsFailure(const char* action, std::string placementId,
                                        Failure failure) {
  log::Info("Error {} Ad Unit {}: {} - {}", action, placementId, failure.error, failure.message);
  isRivetInterstitialAdLoaded = false;
  isRewardedAdLoaded = false;
}

void RivetAdsManager::OnRivetAdsShowComplete(const std::string& placementId,
                                             PlacementNetwork::Completion state) {
  using enum PlacementNetwork::Completion;
  // An unknown outcome neither pays nor reloads.
  if (state == Unknown) return;
  // Only a rewarded video watched to its end pays. With any other known outcome the placement is
  // just loaded again below.
  if (state == Completed && placementId == rewarded()) {
    log::Info("Rivet Reward User!");
    if (AdsManager_QMX::_instance) AdsManager_QMX::_instance->Set_Reward();
  }
  if (placementId == interstitial()) LoadAd_Interstitial();
  if (placementId == rewarded()) LoadAd_RewardedVideo();
}

}  // namespace game
