#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "foundation/Common.h"
#include "foundation/Layers.h"

namespace game {

/// What every enemy's shots can strike.
inline constexpr LayerMask kPlayerAndProps =
    MaskOf(layers::kReactiveProp, layers::kWorld, layers::kPlayerBody, layers::kExplosive,
           layers::kPlayerLean);

/// The single shot that rifles, mounted guns and snipers share: a ray with a sideways spread.
class EnemyGun {
 public:
  float damage = 10.0f;
  float damageX = 15.0f;    ///< Percent more damage at point blank than at the shoot range.
  float fireRate = 0.097f;  ///< Seconds between shots.
  float accuracy = 100.0f;  ///< Percent; at 100 the spread is as wide as the target.
  float force = 20.0f;
  Sound firesnd;
  float fireSndRandPitch = 0.86f;
  Handle<Object> shootPointObject;  ///< Each shot rewrites its local x and z.

  /// Falls with distance, down to 0.
  float DamageAt(float distance, float shootRange) const;

 protected:
  /// Casts one shot, `offset` metres to the side, and pushes what it strikes.
  std::optional<RayHit> CastShot(const Object& shooter, Vec3 aimPoint, float offset, float range,
                                 LayerMask mask);
  void PlayShotSound(AudioSource& source) const;

 private:
  void ShiftShootPoint(float offset);
};

/// A random sideways miss against a target's box collider, made `widths` times as wide.
float DrawSpread(const Object& target, float accuracy, float widths = 1.0f);
/// What any enemy's shot does to the player, a bomb or a prop.
void StrikePlayerOrProp(Object& struck, float damage);

}  // namespace game
