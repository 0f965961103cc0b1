#pragma once

#include <string_view>

#include "engine/storage/Value.h"

namespace engine {

/// Takes custom events, and reports nothing back.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  /// `parameters` is a dictionary of texts and integers, or null.
  virtual void Send(std::string_view event, const Value& parameters) = 0;
};

namespace services {

/// The provider of this build.
AnalyticsService& Analytics();

}  // namespace services
}  // namespace engine
