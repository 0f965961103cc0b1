#pragma once

#include "foundation/Common.h"

namespace game {

/// Leaves a mark on the ground under an explosion's effect, which outlasts it.
class BlastScorch final : public Component {
 public:
  Prefab mark;
  /// A blast higher above the ground leaves none.
  float reach = 1.5f;

 private:
  void Start() override;
};

}  // namespace game
