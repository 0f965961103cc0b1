#pragma once

#include <string>
#include <string_view>

namespace game {

/// The id of one ad unit, placement or game on each platform. Only androidID is ever read.
struct AdIDs {
  std::string androidID;
  std::string iosID;

  /// From the settings "ads.<name>.android" and "ads.<name>.ios". An unset id is the name itself,
  /// which is all that the house ads need.
  static AdIDs FromSettings(std::string_view name);
};

/// The units that the first network uses in test mode.
struct AdmobTestIds {
  static AdIDs Banner() { return AdIDs::FromSettings("test.banner"); }
  static AdIDs Interstitial() { return AdIDs::FromSettings("test.interstitial"); }
  static AdIDs Rewarded() { return AdIDs::FromSettings("test.rewarded"); }
  static AdIDs AppOpen() { return AdIDs::FromSettings("test.appOpen"); }
};

}  // namespace game
