#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Common.h"

namespace game {

/// A zone that moves the fight on when the player follows the boss, or the hostage, through it.
class NextWaveTrigger final : public Component, public TriggerListener {
 public:
  /// Optional; it opens for the boss.
  Handle<Object> blockade;
  bool bossHasPassed = false;
  bool playerHasPassed = false;

 private:
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
