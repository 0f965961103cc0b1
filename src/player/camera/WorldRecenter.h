#pragma once

#include "player/RigPart.h"

namespace game {

/// Keeps the player near the origin, where positions are exact, by moving the whole world.
class WorldRecenter final : public Component {
 public:
  float threshold = 700.0f;
  /// Dissolves the body's parent at the start.
  bool removePrefabRoot = true;
  float worldRecenterTime = -kInfinity;

  int priority() const override { return order::kRecenter; }

 private:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
