#pragma once

#include "enemies/soldiers/CoverSoldier.h"

namespace game {

/// A cover soldier who is placed in a scene rather than spawned. He never patrols, and his
/// comrades' fire does not rouse him.
class EnemyAIMultiplayer final : public CoverSoldier {
 public:
  void JoinFight() override {}
};

}  // namespace game
