#include "player/RigPart.h"

#include "foundation/Tags.h"
#include "player/character/FPSPlayer.h"
#include "player/weapons/PlayerWeapons.h"

namespace game {

FPSPlayer& RigPart::player() const {
  if (!player_) {
    const Handle<Object> body = playerObj ? playerObj : scene::FindWithTag(tags::kPlayer);
    player_ = body->Require<FPSPlayer>();
  }
  return *player_;
}

InputControl& RigPart::controls() const { return *player().InputComponent; }
FPSRigidBodyWalker& RigPart::walker() const { return *player().FPSWalkerComponent; }
Ironsights& RigPart::pose() const { return *player().IronsightsComponent; }
PlayerWeapons& RigPart::inventory() const { return *player().PlayerWeaponsComponent; }
WeaponBehavior& RigPart::heldWeapon() const { return *inventory().CurrentWeaponBehaviorComponent; }
Object& RigPart::eye() const { return *player().mainCamTransform; }

}  // namespace game
