/*
 * Builds an id pair by formatting one settings key for each platform, so "test.banner" reads
 * "ads.test.banner.android" and then "ads.test.banner.ios".
 */
#include "ads/networks/AdIDs.h"

#include <fmt/core.h>

#include "engine/storage/Settings.h"

namespace game {

AdIDs AdIDs::FromSettings(std::string_view name) {
  const auto read = [&](std::string_view platform) {
    const std::string id = engine::settings::Get(fmt::format("ads.{}.{}", name, platform));
    return id.empty() ? std::string(name) : id;
  };
  return {read("android"), read("ios")};
}

}  // namespace game
