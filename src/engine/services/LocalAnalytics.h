#pragma once

#include <cstddef>
#include <string_view>

#include "engine/services/Analytics.h"

namespace engine {

/// Keeps the events in the data folder, one JSON object a line, and sends them nowhere. A full log
/// takes the place of the one before it, so the two files stay small.
class LocalAnalytics final : public AnalyticsService {
 public:
  static constexpr std::string_view kFile = "analytics.log";
  static constexpr std::string_view kOlderFile = "analytics.old.log";
  static constexpr std::size_t kFileLimit = std::size_t{256} * 1024;  ///< Bytes.

  void Send(std::string_view event, const Value& parameters) override;
};

}  // namespace engine
