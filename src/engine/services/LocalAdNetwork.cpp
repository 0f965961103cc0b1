/*
 * Gives out banner, full-screen and native ads filled from the game's HouseAdScreen. Loads pass
 * through Fetched, which returns the ad at once and fills it when localAds::Fetch answers, so
 * callers can add handlers to the returned object first. Fill comes before onLoaded, so a handler
 * finds the ad ready. Full-screen ads show and close through localAds::Present, which holds the
 * game meanwhile.
 */
#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "engine/services/LocalAds.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {
namespace {

using Format = FullScreenAd::Format;

class LocalBanner final : public BannerAd {
 public:
  void MoveTo(AdPosition position) override {
    Place([=](HouseAdScreen& screen) { screen.PlaceBanner(position); });
  }
  void MoveTo(int x, int y) override {
    Place([=](HouseAdScreen& screen) { screen.PlaceBanner(x, y); });
  }

  void Fill() {
    loaded_ = true;
    // Applies the last position asked for while loading. LoadBanner sets one before the answer can
    // come, so placement_ is not empty here.
    Place(placement_);
  }

 private:
  void Place(std::function<void(HouseAdScreen&)> placement) {
    placement_ = std::move(placement);
    if (loaded_ && HouseAdScreen::instance) placement_(*HouseAdScreen::instance);
  }

  std::function<void(HouseAdScreen&)> placement_;
  bool loaded_ = false;
};

class LocalFullScreenAd final : public FullScreenAd,
                                public std::enable_shared_from_this<LocalFullScreenAd> {
 public:
  explicit LocalFullScreenAd(Format format) : format_(format) {}

  bool loaded() const override { return loaded_; }
  void Fill() { loaded_ = true; }

  void Show() override {
    // The callbacks hold self, so the ad lives until it closes even if the caller drops it. This
    // needs an ad owned by a shared_ptr, as Load makes it.
    const auto self = shared_from_this();
    const bool shown = loaded_ && localAds::Present(localAds::FirstNetwork(), format_,
                                                    [self](bool watched) { self->Close(watched); });
    // One that only had to wait for another is still good.
    if (shown || !localAds::FirstNetwork().canShow) loaded_ = false;
    localAds::Later(0.0f, [self, shown] {
      if (!shown) return self->onFailedToShow.Raise("The ad cannot be shown now");
      self->onOpening.Raise();
      self->onImpression.Raise();
    });
  }

 private:
  void Close(bool watched) {
    // A rewarded ad watched to its end raises onEarned, then onClosed; one closed early, or of
    // another format, raises onClosed alone.
    if (watched && format_ == Format::Rewarded) onEarned.Raise(1, "Reward");
    onClosed.Raise();
  }

  Format format_;
  bool loaded_ = false;
};

class LocalNativeAd final : public NativeAd {
 public:
  // Fetch has checked instance in this same call, so it can be dereferenced here.
  void Fill() { address_ = HouseAdScreen::instance->Compose(*this); }

  void RegisterView(Object& view) override {
    if (Graphic* graphic = view.Get<Graphic>()) graphic->catchesTouches = true;
    // The handler has its own copy of the address, so taps work after the ad is gone. Fill sets
    // the address, so views are to be registered after loading.
    view.GetOrAdd<Button>().onClick.Add([address = address_] { device::OpenUrl(address); });
  }

 private:
  std::string address_;
};

/// Serves the game's own house ads, and reaches no outside service.
class LocalAdNetwork final : public AdNetwork {
 public:
  void Initialize() override {}

  std::shared_ptr<BannerAd> LoadBanner(const std::string& /*unit*/, AdPosition position) override {
    const auto banner = Fetched(std::make_shared<LocalBanner>());
    banner->MoveTo(position);
    return banner;
  }

  std::shared_ptr<FullScreenAd> Load(Format format, const std::string& /*unit*/) override {
    return Fetched(std::make_shared<LocalFullScreenAd>(format));
  }

  std::shared_ptr<NativeAd> LoadNative(const std::string& /*unit*/) override {
    return Fetched(std::make_shared<LocalNativeAd>());
  }

 private:
  template <class LocalAd>
  static std::shared_ptr<LocalAd> Fetched(std::shared_ptr<LocalAd> ad) {
    localAds::Fetch(localAds::FirstNetwork(), [ad](bool found) {
      if (!found) return ad->onFailedToLoad.Raise("No ad to show");
      ad->Fill();
      ad->onLoaded.Raise();
    });
    return ad;
  }
};

}  // namespace

AdNetwork& services::Ads() {
  static LocalAdNetwork network;
  return network;
}

}  // namespace engine
