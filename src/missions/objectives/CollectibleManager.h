#pragma once

#include "foundation/Common.h"

namespace game {

/// Counts the packages of the two collection missions. The last one opens the exit.
class CollectibleManager final : public Component {
 public:
  /// Empty in every other mission.
  static inline Handle<CollectibleManager> instance;

  std::vector<Handle<Object>> collectibles;
  float timerLimit = 120.0f;  ///< Seconds until the tunnel's guards are alerted.
  float timerValue = 0.0f;
  bool timerStarted = false;
  int collectedCollectibles = 0;
  int totalCollectibles = 0;

  void Collect();
  void TimerOut();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace game
