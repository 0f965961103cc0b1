#pragma once

#include "foundation/Common.h"

namespace game {

class HostageScript;

/// Groups a scene's hostages by wave, counts the rescues, and fails the mission when one dies.
class HostageManager final : public Component {
 public:
  static inline Handle<HostageManager> instance;

  /// One parent for each wave's hostages, and that wave's countdown in seconds.
  std::vector<Handle<Object>> hostageWaves;
  std::vector<float> waveTimers;

  bool activeInScene = false;  ///< This is a hostage mission.
  std::vector<std::vector<Handle<HostageScript>>> hostages;
  int totalHostages = 0;
  int savedHostages = 0;
  int waveSaved = 0;
  int currentWave = -1;
  std::string currentTimerString;

  void ActivateHostages(int waveNumber);
  void HostagesSaved(int id);
  void HostageDied(int id, bool friendlyFire);
  void IncreaseHostageTime(int timeToadd);

  bool AllHostagesSaved() const { return savedHostages >= totalHostages; }
  bool AllHostagesSavedForWave(int wave) const;
  /// Those of the current wave that are still in the scene.
  std::vector<HostageScript*> CurrentHostages() const;
  /// The next one to be rescued, or null.
  Object* GetCurrentHostage() const;
  std::string GetActiveHostageTimer() const;

 private:
  void Awake() override;
  void Update() override;
  void LastHostageSaved();
  HostageScript* FirstWaiting() const;
};

}  // namespace game
