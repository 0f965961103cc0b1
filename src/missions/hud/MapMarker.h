#pragma once

#include "foundation/Common.h"
#include "foundation/SharedState.h"

namespace game {

/// Puts its object on the minimap for as long as it runs. Disable or remove it to take it off.
class MapMarker final : public Component {
 public:
  enum class Kind { Enemy, Goal, Friend, Hazard, Supply };

  explicit MapMarker(Kind markerKind = Kind::Enemy) : kind(markerKind) {}

  Kind kind;

  /// Those that are running, oldest first.
  static const std::vector<MapMarker*>& All() { return running_; }

 private:
  friend void sharedState::ResetMissions();

  void OnEnable() override { running_.push_back(this); }
  void OnDisable() override { std::erase(running_, this); }

  static inline std::vector<MapMarker*> running_;
};

}  // namespace game
