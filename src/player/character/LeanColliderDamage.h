#pragma once

#include "player/character/FPSPlayer.h"

namespace game {

/// Passes hits on the leaning upper body on to the player.
class LeanColliderDamage final : public Component {
 public:
  Handle<FPSPlayer> FPSPlayerComponent;

  void ApplyDamage(float damage) { FPSPlayerComponent->ApplyDamage(damage, false); }
};

}  // namespace game
