#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Contacts.h"
#include "foundation/Common.h"

namespace game {

/// Something that hangs, as a body without gravity, until it is shot or touched.
class AppleFall final : public Component, public ContactListener {
 public:
  void ApplyDamage(float damage);
  void OnCollisionEnter(const Collision& /*collision*/) override { ApplyDamage(0.0f); }
};

}  // namespace game
