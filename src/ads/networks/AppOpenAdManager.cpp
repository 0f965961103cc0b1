/*
 * Keeps a single app-open ad in rotation. LoadAd holds the request in loading_, and its load
 * handler moves the ad to ad and stamps the time; ShowAdIfAvailable shows it while it is fresh.
 * Closing it, or failing to show it, drops it and loads the next. Unit ids and the switch for all
 * ads are read through AdsManager_QMX::_instance, which must be set before LoadAd or
 * ShowAdIfAvailable is called.
 */
#include "ads/networks/AppOpenAdManager.h"

#include <memory>

#include "ads/AdsManager_QMX.h"
#include "engine/core/Strings.h"
#include "foundation/SharedState.h"

namespace game {
namespace {

constexpr double kFreshSeconds = 4 * 3600.0;

std::unique_ptr<AppOpenAdManager> theInstance;

}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
  if (!theInstance) theInstance = std::make_unique<AppOpenAdManager>();
  return *theInstance;
}

void sharedState::ForgetAppOpenAds() { theInstance.reset(); }

bool AppOpenAdManager::IsAdAvailable() const {
  // An ad loaded at 10:00 can be shown until just before 14:00. Both times are UTC, so a change of
  // time zone does not matter.
  return ad && SecondsBetween(loadTime, calendar::UtcNow()) < kFreshSeconds;
}

void AppOpenAdManager::LoadAd() {
  const AdsManager_QMX& facade = *AdsManager_QMX::_instance;
  const std::string unit = facade.UnitId(AdmobTestIds::AppOpen(), facade.adMob_AppOpenAd_IDs);
  log::Info("Loading app open ad with ID : {}", unit);
  loading_ = services::Ads().Load(FullScreenAd::Format::AppOpen, unit);
  loading_->onFailedToLoad.Add(
      [](std::string reason) { log::Info("Failed to load the ad. (reason: {})", reason); });
  // The handler is stored in the ad itself, so a shared pointer captured here would make the ad
  // keep itself alive. The weak one avoids that cycle.
  loading_->onLoaded.Add([this, loaded = std::weak_ptr(loading_)] {
    log::Info("App open ad is loaded.");
    ad = loaded.lock();
    loadTime = calendar::UtcNow();
  });
  Listen(*loading_);
}

void AppOpenAdManager::Listen(FullScreenAd& loading) {
  loading.onOpening.Add([this] {
    log::Info("Displayed app open ad");
    isShowingAd = true;
  });
  loading.onClosed.Add([this] {
    log::Info("Closed app open ad");
    ad = nullptr;
    isShowingAd = false;
    LoadAd();
  });
  loading.onFailedToShow.Add([this](std::string reason) {
    log::Info("Failed to present the ad (reason: {})", reason);
    ad = nullptr;
    LoadAd();
  });
  loading.onImpression.Add([] { log::Info("Recorded ad impression"); });
  loading.onPaid.Add([](std::string currency, std::int64_t value) {
    log::Info("Received paid event. (currency: {}, value: {}", currency, value);
  });
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (AdsManager_QMX::_instance->dontShowAnyAdOnAnyPlatform) return;
  // The app can come to the foreground while an ad is still up; isShowingAd prevents a second Show
  // then.
  const bool show = IsAdAvailable() && !isShowingAd;
  log::Info("{}    IsAdAvailable:{} , isShowingAd:{}", show ? 2 : 1,
            strings::FromBool(IsAdAvailable()), strings::FromBool(isShowingAd));
  if (!show) return;
  ad->Show();
  log::Info("Showing app open ad");
}

}  // namespace game
