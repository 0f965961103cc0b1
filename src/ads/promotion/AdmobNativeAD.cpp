/*
 * Loads one native ad when the component starts and swaps it in for the panel of other games.
 * Awake hides the ad panel, Start sends the request, and the load callback fills the widgets
 * before it switches the two panels. A failed load is only logged, so the panels then stay as
 * Awake left them.
 */
#include "ads/promotion/AdmobNativeAD.h"

#include "ads/networks/AdIDs.h"
#include "engine/platform/Device.h"
#include "engine/storage/Settings.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace game {

void AdmobNativeAD::Awake() {
  instance = this;
  adNativePanel->SetActive(false);
  if (showMoreGamesAdIfUnAvailable) moreGamesPanel->SetActive(true);
  services::Ads().Initialize();
}

void AdmobNativeAD::RequestNativeAd() {
  adNative = services::Ads().LoadNative(AdIDs::FromSettings("native").androidID);
  adNative->onLoaded.Add(*this, [this] {
    log::Info("Native ad loaded.");
    UpdateNativeAdData();
  });
  adNative->onFailedToLoad.Add(
      [](std::string message) { log::Info("Native ad failed to load{}", message); });
}

void AdmobNativeAD::UpdateNativeAdData() {
  const auto showPicture = [this](Image& view, const std::string& picture) {
    view.sprite = picture;
    adNative->RegisterView(view.object());
  };
  const auto showText = [this](Text& view, const std::string& text) {
    view.text = text;
    adNative->RegisterView(view.object());
  };
  // An ad may come without pictures. front() on an empty list would be undefined, so BodyImage
  // then keeps what it had.
  if (!adNative->images.empty()) showPicture(*BodyImage, adNative->images.front());
  showPicture(*adIcon, adNative->icon);
  showPicture(*adChoices, adNative->adChoicesLogo);
  showText(*adHeadline, adNative->headline);
  showText(*adCallToAction, adNative->callToAction);
  showText(*adAdvertiser, adNative->advertiser);
  adNativePanel->SetActive(true);
  moreGamesPanel->SetActive(false);
}

void MoreGamesButtonOnNativeAd::ShowMoreGames() {
  device::OpenUrl(settings::Get("promotion.developer.android"));
}

}  // namespace game
