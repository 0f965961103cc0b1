#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Common.h"

namespace game {

/// A piece of scenery that a blast or a hard knock breaks.
class Hit final : public Component, public ContactListener {
 public:
  /// The debris to put in its place.
  Prefab DestroyedObject;
  bool destroyed = false;

  void DestroyIt();

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace game
