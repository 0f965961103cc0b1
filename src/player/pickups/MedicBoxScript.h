#pragma once

#include "engine/physics/Contacts.h"
#include "player/Sounds.h"

namespace game {

/// A box that heals the player who walks into it.
class MedicBoxScript final : public Component, public TriggerListener {
 public:
  float healthToAdd = 25.0f;
  bool removeOnUse = true;
  std::string notifyText = "Health Picked";
  Sound pickupSound;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
