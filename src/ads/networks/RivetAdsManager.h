/*
 * Declares the second network's component, which keeps one loaded flag for each of its two
 * placements. Callers ask the matching availability method before a show; the private handlers,
 * driven by network events, keep the flags current and reload after a show.
 */
#pragma once

#include "ads/networks/AdIDs.h"
#include "engine/services/AdNetwork.h"
#include "foundation/Common.h"

namespace game {

/// The second ad network: one interstitial placement and one rewarded one. The facade drives it.
class RivetAdsManager final : public Component {
 public:
  // Handed to the network once, in InitializeAds, so a change after that has no effect on it.
  bool _testMode = true;
  AdIDs rivet_Game_IDs;
  AdIDs rivet_InterstitialAD_placementIDs;
  AdIDs rivet_RewardedVideoAD_placementIDs;

  void InitializeAds();
  void LoadAd_Interstitial();
  void LoadAd_RewardedVideo();
  bool IsRivetInterstitialAdAvailable() const;
  bool IsRivetRewardedAdAvailable() const;
  void ShowRivetInterstitialAd();
  void ShowRivetRewardedAd();

 private:
  using Failure = PlacementNetwork::Failure;

  // Placements are compared by this Android id when events come in, so loading, showing and
  // matching must all use the same accessor.
  const std::string& interstitial() const { return rivet_InterstitialAD_placementIDs.androidID; }
  const std::string& rewarded() const { return rivet_RewardedVideoAD_placementIDs.androidID; }
  // Clears the caller's flag through the reference, but only if the network is initialized.
  static void Load(const std::string& placement, FullScreenAd::Format format, bool& loaded);

  void OnInitializationComplete();
  void OnInitializationFailed(Failure failure);
  void OnRivetAdsAdLoaded(std::string placementId);
  void OnRivetAdsFailure(const char* action, std::string placementId, Failure failure);
  void OnRivetAdsShowComplete(const std::string& placementId, PlacementNetwork::Completion state);

  bool isRivetInterstitialAdLoaded = false;
  bool isRewardedAdLoaded = false;
};

}  // namespace game
