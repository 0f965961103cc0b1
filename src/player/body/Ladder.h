#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Common.h"

namespace game {

/// A trigger in which the player climbs.
class Ladder final : public Component, public TriggerListener {
 public:
  bool playClimbingAudio = true;

 private:
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// A trigger that lifts the player over a ledge.
class EdgeClimbTrigger final : public Component, public TriggerListener {
 public:
  float upwardPullForce = 0.3f;

 private:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace game
