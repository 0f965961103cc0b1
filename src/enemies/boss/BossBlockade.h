#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Common.h"

namespace game {

/// A barrier that tells whoever bumps into it why the way is shut.
class BossBlockade final : public Component, public ContactListener {
 public:
  bool notificationShown = false;

  void ResetNotification() { notificationShown = false; }
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace game
