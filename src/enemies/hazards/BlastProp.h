#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/Common.h"

namespace game {

/// A blast pushes as if it came from this far under the ground.
inline constexpr float kBlastLift = 3.0f;

/// A prop with a blast of its own, which hurts only what has a clear line to it.
class BlastProp : public Component {
 public:
  float explosionDamage = 200.0f;
  float damageDelay = 0.2f;
  float blastForce = 15.0f;
  float radius = 7.0f;
  LayerMask blastMask = 0;
  Prefab explosionEffect;  ///< Optional; it must remove itself.
  bool detonated = false;

  virtual void ApplyDamage(float damage) = 0;

 protected:
  /// Hides the prop, and shows and sounds the explosion.
  void Burst(const Sound& sound);
  /// Deals the damage, and removes the prop once it is silent.
  Routine Blast(float reach);

 private:
  virtual float DamageAt(float distance) const = 0;
  bool Exposed(const Object& victim, Vec3 position, Vec3 origin) const;
  void Hurt(Object& victim, int layer, float damage) const;
};

/// Damages the barrel, explosive prop or proximity mine on an object.
void DamageExplosive(Object& object, float damage);
/// Plays on the prop's AudioSource, at a random pitch that also sinks in slow motion.
void SoundBlast(const Object& prop, const Sound& sound, float lowestPitch);

}  // namespace game
