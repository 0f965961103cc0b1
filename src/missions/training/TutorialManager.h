#pragma once

#include "foundation/Common.h"

namespace engine {
class Image;
}

namespace game {

class FPSController;
class FPSRigidBodyWalker;
class PowerUpNotifier;
class TargetAI;

/// Runs the training level: waves of pop-up targets, each of which introduces some controls.
class TutorialManager final : public Component {
 public:
  struct Waves {
    std::vector<Handle<TargetAI>> targ;
    int targetsToKill = 0;
    int killed = 0;
  };

  std::vector<Waves> tutorialWave;
  Handle<Object> FireBtn, SwitchBtn, GrenBtn, skipBtn;
  Handle<Object> FireText, IronText, ReloadText, SwitchText, GrenText, HealthText;
  /// Overlays, each with a text below it, that fade once the player has moved or looked.
  Handle<Image> moveArea, lookArea;
  Handle<FPSRigidBodyWalker> FPSWalker;
  Handle<FPSController> FPSControl;
  /// Shown while the movement stick is held.
  Handle<Object> joyStickBase;
  Handle<PowerUpNotifier> trainCompDialog;
  /// The completion waits for as long as this is shown.
  Handle<Object> fade;

  int index = 0;  ///< The current wave.
  bool isDone = false;

  void WaveChange(int waveNo);
  void IncWave();
  void isTrainingDone();
  void skipTraining();

 private:
  void Start() override;
  void Update() override;
  void FadeOverlays();
  void StepWaves();
  void Finish();

  float waveChangeTimer_ = 2.0f;
  float completeTimer_ = 3.0f;  ///< Seconds from the end to the menu.
  bool moved_ = false;
  bool looked_ = false;
};

}  // namespace game
