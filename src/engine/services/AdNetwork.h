#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

// Every event of an ad network arrives at the start of a frame, never inside the call that
// caused it.
namespace engine {

enum class AdPosition { Top, Bottom };

/// What all ad objects report.
class Ad {
 public:
  virtual ~Ad() = default;

  Event<> onLoaded;
  Event<std::string> onFailedToLoad;
  Event<> onOpening;
  Event<> onClosed;
};

/// A strip that stays on screen once loaded; it is hidden by moving it off.
class BannerAd : public Ad {
 public:
  virtual void MoveTo(AdPosition position) = 0;
  /// In screen units from the top left corner; the screen is 720 of them high.
  virtual void MoveTo(int x, int y) = 0;
};

/// An ad that holds the game and takes the input while it shows. It can be shown once.
class FullScreenAd : public Ad {
 public:
  enum class Format { Interstitial, Rewarded, AppOpen };

  virtual bool loaded() const = 0;
  virtual void Show() = 0;

  Event<std::string> onFailedToShow;
  Event<> onImpression;
  /// The currency code, and the revenue in millionths.
  Event<std::string, std::int64_t> onPaid;
  /// The network's own idea of the reward: an amount and a kind. Comes before onClosed.
  Event<int, std::string> onEarned;
};

/// An ad whose pieces the game lays out itself. They are there once it has loaded.
class NativeAd : public Ad {
 public:
  /// The ad counts the taps on this object as its own.
  virtual void RegisterView(Object& view) = 0;

  /// Resource paths.
  std::string icon;
  std::string adChoicesLogo;
  std::vector<std::string> images;
  std::string headline;
  std::string callToAction;
  std::string advertiser;
};

/// A network that hands out one object for each ad. Each begins to load at once.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize() = 0;
  virtual std::shared_ptr<BannerAd> LoadBanner(const std::string& unit, AdPosition position) = 0;
  virtual std::shared_ptr<FullScreenAd> Load(FullScreenAd::Format format,
                                             const std::string& unit) = 0;
  virtual std::shared_ptr<NativeAd> LoadNative(const std::string& unit) = 0;
};

/// A network whose ads are named placements.
class PlacementNetwork {
 public:
  enum class Completion { Skipped, Completed, Unknown };
  struct Failure {
    std::string error;
    std::string message;
  };

  virtual ~PlacementNetwork() = default;

  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool initialized() const = 0;
  virtual bool supported() const = 0;
  virtual void Load(const std::string& placement, FullScreenAd::Format format) = 0;
  virtual void Show(const std::string& placement) = 0;

  Event<> onInitialized;
  Event<Failure> onFailedToInitialize;
  /// These name the placement first.
  Event<std::string> onLoaded;
  Event<std::string, Failure> onFailedToLoad;
  Event<std::string, Completion> onShowComplete;
  Event<std::string, Failure> onFailedToShow;
};

namespace services {

/// The providers of this build.
AdNetwork& Ads();
PlacementNetwork& PlacementAds();

}  // namespace services
}  // namespace engine
