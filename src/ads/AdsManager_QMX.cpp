// Start-up, the banner and the interstitials.
#include "ads/AdsManager_QMX.h"

#include "ads/networks/AppOpenAdManager.h"
#include "ads/networks/RivetAdsManager.h"
#include "engine/core/Application.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"

namespace game {
namespace {

// Seconds that Start waits before ShowAppOpenAdOnSplash. The app-open ad has this long to load; if
// it is not in by then, that call shows nothing.
constexpr float kAppOpenDelay = 6.5f;

// The load handler keeps its own copy of loadedLine, since it may run long after this function has
// returned.
void LogEvents(Ad& ad, const std::string& loadedLine) {
  ad.onLoaded.Add([loadedLine] { log::Info("{}", loadedLine); });
  ad.onFailedToLoad.Add([](std::string message) {
    log::Info("HandleFailedToReceiveAd event received with message: {}", message);
  });
  ad.onOpening.Add([] { log::Info("HandleAdOpened event received"); });
  ad.onClosed.Add([] { log::Info("HandleAdClosed event received"); });
}

}  // namespace

// A null ad and one still loading both give false, which callers take as the cue to start a load
// or to try the other network. True means only that Show was called.
bool AdsManager_QMX::ShowIfLoaded(const std::shared_ptr<FullScreenAd>& ad) {
  if (!ad || !ad->loaded()) return false;
  ad->Show();
  return true;
}

void AdsManager_QMX::Awake() {
  // The first manager to wake keeps the handle; a later one does not take it over.
  if (!_instance) _instance = this;
  object().root().KeepAcrossScenes();
}

void AdsManager_QMX::Start() {
  if (rivetAdsManager) rivetAdsManager->InitializeAds();
  // The first network is initialized before any of the requests below goes to it.
  services::Ads().Initialize();
  RequestBanner_TopCenter(AdPosition::Top);
  RequestAdmobStaticInterstitial();
  RequestAdmobInterstitial();
  CreateAndLoadAdmob_RewardedAd();
  AppOpenAdManager::Instance().LoadAd();
  After(kAppOpenDelay, &AdsManager_QMX::ShowAppOpenAdOnSplash);
  app::BackgroundChanged().Add(*this, &AdsManager_QMX::OnAppStateChanged);
}

// The switch covers the first network only. The second is told of test mode through its own
// _testMode.
std::string AdsManager_QMX::UnitId(const AdIDs& test, const AdIDs& configured) const {
  return useTestModeForAll ? test.androidID : configured.androidID;
}

void AdsManager_QMX::RequestBanner_TopCenter(AdPosition position) {
  bannerView_TopCenter = services::Ads().LoadBanner(
      UnitId(AdmobTestIds::Banner(), adMob_TopCenterBanner_IDs), position);
  LogEvents(*bannerView_TopCenter, "HandleAdLoaded event received TopCenter");
  // It waits off screen until some screen asks for it.
  bannerView_TopCenter->onLoaded.Add(*this, [this] {
    // exchange returns the old value and leaves true. The first load finds false and hides the
    // banner; later loads find true and leave it where a screen has put it.
    if (!std::exchange(isFirstLoadOf_TopCenter, true)) Hide_AdmobBanner_TopCenter();
  });
}

void AdsManager_QMX::Show_AdmobBanner_TopCenterAt(AdPosition position) {
  if (dontShowAnyAdOnAnyPlatform) return;
  if (!bannerView_TopCenter) return RequestBanner_TopCenter(position);
  bannerView_TopCenter->MoveTo(position);
}

void AdsManager_QMX::Hide_AdmobBanner_TopCenter() {
  // The banner is moved away, not destroyed, so that Show_AdmobBanner_TopCenterAt can bring it
  // back without a new load.
  if (bannerView_TopCenter) bannerView_TopCenter->MoveTo(bannerHidePosX, bannerHidePosY);
}

std::shared_ptr<FullScreenAd> AdsManager_QMX::LoadInterstitial(const AdIDs& ids,
                                                               void (AdsManager_QMX::*reload)()) {
  std::shared_ptr<FullScreenAd> ad = services::Ads().Load(
      FullScreenAd::Format::Interstitial, UnitId(AdmobTestIds::Interstitial(), ids));
  LogEvents(*ad, "HandleAdLoaded event received");
  // Closing an ad calls the request method that filled the slot, so the next ad is loading before
  // the next show. A failed load is only logged; the next call that finds nothing loaded tries
  // again.
  ad->onClosed.Add(*this, reload);
  return ad;
}

void AdsManager_QMX::RequestAdmobStaticInterstitial() {
  adMob_static_interstitial = LoadInterstitial(adMob_StaticInterstitial_IDs,
                                               &AdsManager_QMX::RequestAdmobStaticInterstitial);
}

void AdsManager_QMX::RequestAdmobInterstitial() {
  adMob_interstitial =
      LoadInterstitial(adMob_Interstitial_IDs, &AdsManager_QMX::RequestAdmobInterstitial);
}

bool AdsManager_QMX::InterstitialsAllowed() const {
  // Three separate refusals: the switch for all ads, the stored value 1 under kRemoveAds, and the
  // flag that a no_ads reward sets for the session. Rewarded videos heed only the first of them.
  return !dontShowAnyAdOnAnyPlatform && prefs::GetInt(keys::kRemoveAds) != 1 &&
         !GameState::GetInstance().noAdsForThisSession;
}

void AdsManager_QMX::Show_AdmobStaticInterstitial() {
  log::Info("Show_AdmobStaticInterstitial");
  if (!InterstitialsAllowed()) return;
  if (!ShowIfLoaded(adMob_static_interstitial)) RequestAdmobStaticInterstitial();
}

void AdsManager_QMX::Show_AdmobInterstitial() {
  if (!InterstitialsAllowed()) return;
  if (!ShowIfLoaded(adMob_interstitial)) RequestAdmobInterstitial();
}

void AdsManager_QMX::ShowAD() {
  if (!InterstitialsAllowed()) return;
  const auto first = [this] {
    // With admobElseRivet and nothing loaded here, this starts a load for next time and returns
    // false, so the same call goes on to the second network.
    if (ShowIfLoaded(adMob_interstitial)) return true;
    RequestAdmobInterstitial();
    return false;
  };
  const auto second = [this] {
    const bool available = rivetAdsManager && rivetAdsManager->IsRivetInterstitialAdAvailable();
    if (available) rivetAdsManager->ShowRivetInterstitialAd();
    return available;
  };
  TryInOrder(interstitialAdPriority, first, second);
}

void AdsManager_QMX::ShowAppOpenAdOnSplash() {
  log::Info("ShowAppOpenAdOnSplash");
  AppOpenAdManager::Instance().ShowAdIfAvailable();
}

void AdsManager_QMX::OnAppStateChanged(bool background) {
  log::Info("App State is {}", background ? "Background" : "Foreground");
  // Coming to the foreground shows an ad, going to the background does not. ShowAdIfAvailable
  // itself turns down a stale ad or a second one on top of the first.
  if (!background) AppOpenAdManager::Instance().ShowAdIfAvailable();
}

}  // namespace game
