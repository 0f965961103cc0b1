/*
 * Loads and shows house ads by placement name, and raises the outcomes as events. Load puts the
 * format into loaded_ once Fetch finds an ad, and Show takes it out again. Callbacks capture this,
 * which stays valid because the one network is a static object.
 */
#include <map>

#include "engine/services/LocalAds.h"

namespace engine {
namespace {

/// Serves the game's own house ads by placement, and reaches no outside service.
class LocalPlacementNetwork final : public PlacementNetwork {
 public:
  void Initialize(const std::string& /*gameId*/, bool /*testMode*/) override {
    localAds::Later(localAds::SecondNetwork().loadSeconds, [this] {
      // Read when the delay ends, so conditions changed in the meantime count.
      initialized_ = localAds::SecondNetwork().canInitialize;
      if (!initialized_) return onFailedToInitialize.Raise({"INTERNAL_ERROR", "Cannot start"});
      onInitialized.Raise();
    });
  }

  bool initialized() const override { return initialized_; }
  bool supported() const override { return true; }

  void Load(const std::string& placement, FullScreenAd::Format format) override {
    localAds::Fetch(localAds::SecondNetwork(), [this, placement, format](bool found) {
      if (!found) return onFailedToLoad.Raise(placement, {"NO_FILL", "No ad to show"});
      loaded_[placement] = format;
      onLoaded.Raise(placement);
    });
  }

  void Show(const std::string& placement) override {
    const auto closed = [this, placement](bool watched) {
      onShowComplete.Raise(placement, watched ? Completion::Completed : Completion::Skipped);
    };
    // The handle is empty for a placement that is not loaded. A loaded one is used up even when
    // Present refuses it, so it needs another Load before the next Show.
    const auto ad = loaded_.extract(placement);
    if (ad && localAds::Present(localAds::SecondNetwork(), ad.mapped(), closed)) return;
    localAds::Later(0.0f, [this, placement] {
      onFailedToShow.Raise(placement, {"NOT_READY", "The ad cannot be shown now"});
    });
  }

 private:
  bool initialized_ = false;
  std::map<std::string, FullScreenAd::Format> loaded_;
};

LocalPlacementNetwork& ThePlacementNetwork() {
  static LocalPlacementNetwork network;
  return network;
}

}  // namespace

PlacementNetwork& services::PlacementAds() { return ThePlacementNetwork(); }

// Assigns over the same object, so references from PlacementAds stay valid. Reset empties the
// queue first, so no earlier load can fill the map afterwards.
void localAds::ResetPlacements() { ThePlacementNetwork() = {}; }

}  // namespace engine
