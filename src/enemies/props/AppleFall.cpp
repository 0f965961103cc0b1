/*
 * Drops a hanging body by turning its gravity on, with a sound.
 */
#include "enemies/props/AppleFall.h"

#include "engine/physics/RigidBody.h"
#include "foundation/SoundSettings.h"

namespace game {

void AppleFall::ApplyDamage(float /*damage*/) {
  // Gravity already on means that it has been released before.
  if (std::exchange(object().Require<RigidBody>().useGravity, true)) return;
  AudioSource* source = object().Get<AudioSource>();
  if (!source || !SoundEffectsOn()) return;
  source->pitch = random::Range(0.75f, 1.0f) * time::Scale();
  source->Play();
}

}  // namespace game
