#pragma once

#include "foundation/Common.h"

namespace engine {
class Text;
}

namespace game {

class BombScript;

/// Groups a scene's bombs by wave, counts the defused ones, and fails the mission when one goes
/// off.
class BombManager final : public Component {
 public:
  static inline Handle<BombManager> instance;

  /// One parent for each wave's bombs, and that wave's countdown in seconds.
  std::vector<Handle<Object>> bombWaves;
  std::vector<float> waveTimers;
  /// An explosive that is dropped on the player when a bomb goes off.
  Handle<Object> playerDeathBomb;

  bool activeInScene = false;  ///< This is the bomb mission.
  std::vector<std::vector<Handle<BombScript>>> bombs;
  int totalBombs = 0;
  int diffusedBombs = 0;
  int waveDiffused = 0;
  int currentWave = -1;
  Handle<Text> currentTimerText;

  void ActivateBombs(int waveNumber);
  void BombDiffused(int id);
  void ExplodeBomb(int id);
  void IncreaseBombTime(int timeToadd);

  bool AllBombsDiffused() const { return diffusedBombs >= totalBombs; }
  bool AllBombsDiffusedForWave(int wave) const;

 private:
  void Awake() override;
};

}  // namespace game
