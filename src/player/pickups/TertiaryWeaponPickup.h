#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/GameState.h"
#include "player/RigPart.h"
#include "player/Sounds.h"

namespace game {

/// The weapon that a mission sends the player to fetch.
class TertiaryWeaponPickup final : public RigPart, public TriggerListener {
 public:
  GameState::AllGuns weaponType = GameState::AllGuns::Sniper_2;
  Sound pickupSound;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
