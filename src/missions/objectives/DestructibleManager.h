#pragma once

#include "foundation/Common.h"

namespace game {

/// Counts the targets of the tunnel destruction against the clock, and calls in reinforcements.
class DestructibleManager final : public Component {
 public:
  /// Empty in every other mission.
  static inline Handle<DestructibleManager> instance;

  std::vector<Handle<Object>> destructibles;
  float timerLimit = 120.0f;
  float timerValue = 0.0f;
  bool timerStarted = false;
  int destructedDestructibles = 0;
  int totalDestructibles = 0;

  void Destruct();
  void TimerOut();
  bool AllDestroyed() const { return destructedDestructibles >= totalDestructibles; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  float lastWaveTimer_ = 0.0f;  ///< Seconds since the last reinforcements.
};

}  // namespace game
