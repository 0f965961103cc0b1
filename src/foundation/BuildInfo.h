#pragma once

#include <string_view>

namespace game {

/// The build number, as analytics reports it.
struct CurrentBundleCode {
  static constexpr std::string_view bundleCode = "134";
};

/// The version that the player sees.
struct CurrentBundleVersion {
  static constexpr std::string_view version = "5.5";
};

/// The extra data file of a store build.
inline constexpr std::string_view kExpansionFileName = "main.9.com.korvanth.ironmeadows.obb";

}  // namespace game
