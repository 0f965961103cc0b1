#pragma once

#include "foundation/Common.h"
#include "player/UpdateOrder.h"

namespace game {

class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class PlayerWeapons;
class WeaponBehavior;

/// A component of the player's rig. It reaches the other parts through the player character.
class RigPart : public Component {
 public:
  /// The body. When not set, the object tagged "Player" is taken.
  Handle<Object> playerObj;

 protected:
  FPSPlayer& player() const;
  InputControl& controls() const;
  FPSRigidBodyWalker& walker() const;
  Ironsights& pose() const;
  PlayerWeapons& inventory() const;
  WeaponBehavior& heldWeapon() const;
  /// The object of the main camera.
  Object& eye() const;

 private:
  mutable Handle<FPSPlayer> player_;
};

}  // namespace game
