#pragma once

#include "engine/audio/Sound.h"
#include "engine/physics/Contacts.h"
#include "foundation/Common.h"

namespace game {

/// A rocket's fuse: it goes off at its first touch, or is lost after three seconds.
class BazookaTrigger final : public Component, public TriggerListener {
 public:
  Sound launchSound;
  bool triggered = false;
  Event<> onImpact;

  void OnTriggerEnter(Collider& other) override;

 private:
  void Start() override;
};

}  // namespace game
