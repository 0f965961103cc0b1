#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Common.h"

namespace game {

/// A mission's land mine. Its blast is the GrenadeScript beside it.
class MineScript final : public Component, public ContactListener {
 public:
  bool activated = true;  ///< Not yet gone off.

  void ForceExplode();
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Start() override;
};

}  // namespace game
