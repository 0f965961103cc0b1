#pragma once

#include <functional>

#include "playtest/bot/Keyboard.h"
#include "playtest/bot/Senses.h"

namespace playtest {

/// Finds the way over the navigation mesh, and walks it with the four keys.
class Legs {
 public:
  explicit Legs(Keyboard& keys) : keys_(keys) {}

  /// The length of the way there; nothing when there is none.
  static std::optional<float> WayTo(Vec3 point);
  /// The nearest place that can be walked to and passes the test.
  std::optional<Vec3> NearestPlace(const std::function<bool(Vec3)>& suits);

  /// One frame's walk, whichever way the player faces. Returns the direction of the way ahead.
  Vec3 Walk(Vec3 destination, const std::vector<Danger>& mines, bool sprint);
  void Stand();

  /// Where walking last got nowhere, and how often that has happened.
  Vec3 stuckAt() const { return stuckAt_; }
  int timesStuck() const { return timesStuck_; }

 private:
  Vec3 NextCorner(Vec3 destination);
  void WatchProgress(Vec3 heading);
  void Press(Vec3 heading);

  Keyboard& keys_;
  std::vector<Vec3> places_;  ///< Spread over the whole mesh.
  std::vector<Vec3> corners_;
  Vec3 plannedFor_;
  float replanAt_ = 0.0f;

  Vec3 checkedFrom_;
  float checkAt_ = 0.0f;
  Vec3 sidestep_;
  float sidestepEnds_ = 0.0f;
  Vec3 stuckAt_;
  int timesStuck_ = 0;
};

}  // namespace playtest
