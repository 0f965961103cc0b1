#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Contacts.h"
#include "foundation/Common.h"

namespace game {

/// Hurts the player or a soldier inside it, one of them in each interval.
class DamageZone final : public Component, public TriggerListener {
 public:
  float damage = 1.0f;
  float delay = 1.75f;

  void OnTriggerStay(Collider& other) override;

 private:
  float damageTime_ = 0.0f;
};

/// Deals the player more than his full health, and removes loose bodies that fall in.
class InstantDeathCollider final : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// The space under a lift: it crushes the player, once.
class ElevatorCrushCollider final : public Component, public TriggerListener {
 public:
  Sound squishSnd;

  void OnTriggerEnter(Collider& other) override;

 private:
  bool crushed_ = false;
};

}  // namespace game
