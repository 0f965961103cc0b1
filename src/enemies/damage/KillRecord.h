#pragma once

#include "foundation/Common.h"

namespace game {

class ObjectivesManager;

/// Seconds from the killing blow to the fall.
inline constexpr float kDeathDelay = 0.25f;

/// How an enemy was hit, which decides what his death is worth.
class KillRecord {
 public:
  int hitHeadShotCount = 0;
  int hitBodyShotCount = 0;
  float timeTakenToKillFromFirstHit = 0.0f;

  void RecordHit(bool isHeadShot, bool fatal);

 protected:
  /// Statistics, achievements and kill points. True when `distance` is the mission's longest shot.
  bool BookKill(float distance) const;

 private:
  float firstHitTime_ = -1.0f;
};

/// Counts one death towards the mission's total and the current wave.
void CountDeath();
/// Counts one of the enemies whose deaths are the mission's first objective, and says so.
void CountObjectiveKill(std::string_view term, int ObjectivesManager::*died,
                        int ObjectivesManager::*total);

}  // namespace game
