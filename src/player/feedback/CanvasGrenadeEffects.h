#pragma once

#include "player/feedback/DirectionIndicators.h"

namespace game {

/// Shows where a live grenade lies near the player.
class CanvasGrenadeEffects final : public DirectionIndicators {
 public:
  static inline Handle<CanvasGrenadeEffects> instance;

  CanvasGrenadeEffects() : DirectionIndicators(0.1f) {}

 private:
  void Awake() override { instance = this; }
  void Update() override { ShowLit(); }
};

}  // namespace game
