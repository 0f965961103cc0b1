#pragma once

#include <cstdint>
#include <optional>

#include "playtest/bot/Senses.h"

namespace playtest {

/// The hand on the mouse: it turns the view no faster than a person does, and never quite steadily.
class Gaze {
 public:
  explicit Gaze(std::uint64_t seed) : luck_(seed) {}

  /// Turns towards a direction for one frame, and follows it if it moves.
  void Turn(Vec3 direction);

 private:
  RandomStream luck_;
  /// Yaw and elevation, in degrees.
  std::optional<Vec2> lastWanted_;
  Vec2 tremor_;
};

}  // namespace playtest
