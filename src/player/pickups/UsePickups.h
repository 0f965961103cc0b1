#pragma once

#include "engine/render/Texture.h"
#include "player/RigPart.h"
#include "player/Sounds.h"
#include "player/character/Usable.h"

namespace game {

/// Something that the player takes with the use button.
class UsePickup : public RigPart, public Usable {
 public:
  bool removeOnUse = true;
  Sound pickupSound;
  /// Played when the player has no need of it.
  Sound fullSound;
  /// Shown in place of the player's own, if set.
  Texture reticle;

  void PickUpItem() final;

 private:
  /// False when the player has no need of it.
  virtual bool Give() = 0;
};

class HealthPickup final : public UsePickup {
 public:
  float healthToAdd = 25.0f;

 private:
  bool Give() override;
};

class FoodPickup final : public UsePickup {
 public:
  float hungerToRemove = 15.0f;
  float healthToRestore = 5.0f;

 private:
  bool Give() override;
};

class DrinkPickup final : public UsePickup {
 public:
  float thirstToRemove = 15.0f;
  float healthToRestore = 5.0f;

 private:
  bool Give() override;
};

class WeaponPickup final : public UsePickup {
 public:
  int weaponNumber = 0;

 private:
  bool Give() override;
};

}  // namespace game
