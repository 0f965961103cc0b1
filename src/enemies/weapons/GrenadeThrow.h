#pragma once

#include "foundation/Common.h"

namespace game {

/// A soldier's hand grenades.
class GrenadeThrow final : public Component {
 public:
  Prefab GrenadeObject;
  Handle<Object> shootPointObject;  ///< The grenade leaves along its forward axis.

  /// Never at a target within five metres.
  void ThrowGrenade(const Object& target, float radius, float damageMultiplier);
};

}  // namespace game
