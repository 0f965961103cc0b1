#pragma once

#include "player/feedback/DirectionIndicators.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// Shows where enemy fire comes from, the blood overlay meanwhile, and the knife kill.
class CanvasBloodEffects final : public DirectionIndicators {
 public:
  static inline Handle<CanvasBloodEffects> instance;

  CanvasBloodEffects() : DirectionIndicators(2.0f) {}

  /// Its integer "animstate" is 1 while any indicator is lit.
  Handle<Animator> healthBloodAnimator;
  /// Its integer "animState" is set to 1; KnifeKillEnd sets it back.
  Handle<Animator> knifeKillAnimator;

  void PlayKnfieKillAnimation();

 private:
  void Awake() override { instance = this; }
  void Update() override;
};

}  // namespace game
