#pragma once

#include <optional>

#include "engine/services/AdNetwork.h"

namespace engine {

/// Draws the house ads that both local networks serve. The game supplies one that outlives scenes;
/// without it there is nothing to load.
class HouseAdScreen : public Component {
 public:
  static inline Handle<HouseAdScreen> instance;

  virtual void PlaceBanner(AdPosition position) = 0;
  virtual void PlaceBanner(int x, int y) = 0;
  /// Covers the screen until the player closes it, then says whether it was watched to its end.
  virtual void Present(FullScreenAd::Format format, std::function<void(bool watched)> closed) = 0;
  /// Fills in a native ad, and returns the address that a tap on it opens.
  virtual std::string Compose(NativeAd& ad) = 0;
};

/// How well a local network works. Tests make it slow, empty or broken.
struct AdConditions {
  float loadSeconds = 0.2f;
  bool hasAds = true;
  bool canShow = true;
  bool canInitialize = true;
};

/// The part that the two local networks share.
namespace localAds {

/// Of services::Ads and of services::PlacementAds.
AdConditions& FirstNetwork();
AdConditions& SecondNetwork();

/// The full-screen ad that is up, if any.
std::optional<FullScreenAd::Format> Showing();

/// Runs at the start of a later frame, in order of asking; also while the game is held.
void Later(float seconds, std::function<void()> callback);
/// After the network's delay, says whether an ad was found.
void Fetch(const AdConditions& conditions, const std::function<void(bool found)>& done);
/// Holds the game under a house ad. False, with nothing shown, when that cannot be done now.
bool Present(const AdConditions& conditions, FullScreenAd::Format format,
             const std::function<void(bool watched)>& closed);

/// Back to how a launch finds both networks: nothing pending, loaded or showing, the conditions as
/// they come, the placement network not started. runtime::Start calls this.
void Reset();
/// The placement network's part of Reset.
void ResetPlacements();

}  // namespace localAds
}  // namespace engine
