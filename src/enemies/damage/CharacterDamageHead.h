#pragma once

#include "foundation/Common.h"

namespace game {

/// The head collider: it doubles the damage and marks it as a head shot.
class CharacterDamageHead final : public Component {
 public:
  Handle<Object> root;  ///< Carries the CharacterDamage, gunner or sniper.

  void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos);
};

}  // namespace game
