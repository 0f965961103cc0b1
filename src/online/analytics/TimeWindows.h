#pragma once

#include <span>
#include <string_view>

namespace game {

/// A range of durations that is reported under one label.
struct TimeWindow {
  int upTo;  ///< Seconds, included.
  std::string_view label;
};

/// The label of the first window that holds the time.
constexpr std::string_view LabelOf(int seconds, std::span<const TimeWindow> windows,
                                   std::string_view beyond) {
  for (const TimeWindow& window : windows) {
    if (seconds <= window.upTo) return window.label;
  }
  return beyond;
}

}  // namespace game
