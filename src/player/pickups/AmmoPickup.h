#pragma once

#include "engine/physics/Contacts.h"
#include "player/RigPart.h"
#include "player/Sounds.h"

namespace game {

/// Refills the weapon in the player's hands. In the first night mission it is the weapons cache.
class AmmoPickup final : public RigPart, public TriggerListener {
 public:
  enum class Ammo {
    powerUp,  ///< Taken from within a metre; worth one magazine.
    ammoBox,  ///< Taken on contact, again and again.
    atHand,   ///< Taken whenever the reserve is empty, by a player who cannot walk to a box.
  };

  Ammo thisPower = Ammo::ammoBox;
  int ammoToAdd = 0;
  /// Also tops the grenades up to three.
  bool giveGrenade = false;
  /// Hides a `powerUp` once it is taken.
  bool removeOnUse = false;
  bool itemPicked = false;
  std::string notifyText;
  Sound pickupSound;

 private:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void RefillEmptyReserve();
  void TopUpGrenades();
  void HandOutWeapons();
};

}  // namespace game
