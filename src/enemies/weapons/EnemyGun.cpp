/*
 * Holds the steps of a shot that the enemy guns share: the damage for a distance, the ray, the
 * sound, the sideways miss and the effect on what was struck. A gun draws a spread, passes it to
 * CastShot as the offset, and hands the object hit to StrikePlayerOrProp.
 */
#include "enemies/weapons/EnemyGun.h"

#include "enemies/hazards/BlastProp.h"
#include "enemies/props/AppleFall.h"
#include "engine/physics/RigidBody.h"
#include "foundation/Layers.h"
#include "foundation/SoundSettings.h"
#include "foundation/Tags.h"
#include "missions/bombs/BombScript.h"
#include "player/character/FPSPlayer.h"
#include "player/character/LeanColliderDamage.h"

namespace game {
namespace {

constexpr float kShotVolume = 0.9f;

void SetOffBomb(const Object& charge) {
  // The bomb's script is looked for on the parent of the tagged charge.
  if (charge.tag() != tags::kBomb || !charge.parent()) return;
  if (BombScript* bomb = charge.parent()->Get<BombScript>()) {
    bomb->activated = true;
    bomb->timerValue = -1.0f;
  }
}

}  // namespace

// With damage 10 and damageX 15 this gives 11.5 at point blank, 10 at the shoot range and 8.5 at
// twice that range. A range of 0 or less turns the falloff off.
float EnemyGun::DamageAt(float distance, float shootRange) const {
  if (shootRange <= 0.0f) return damage;
  return std::max(damage * ((1.0f - distance / shootRange) * (damageX / 100.0f) + 1.0f), 0.0f);
}

void EnemyGun::ShiftShootPoint(float offset) {
  shootPointObject->SetLocalPosition({offset, shootPointObject->localPosition().y, 0.0f});
}

// The direction is taken from the centred shoot point and the origin from the shifted one, so the
// shot runs parallel to the line of aim and misses by the offset at any distance.
std::optional<RayHit> EnemyGun::CastShot(const Object& shooter, Vec3 aimPoint, float offset,
                                         float range, LayerMask mask) {
  ShiftShootPoint(0.0f);
  const Vec3 direction = aimPoint - shootPointObject->position();
  ShiftShootPoint(offset);
  const Vec3 origin = shootPointObject->position();
  // It is also his eye, which must not stay out to one side, in a wall perhaps.
  ShiftShootPoint(0.0f);

  for (const RayHit& hit : physics::RaycastAll(origin, direction, range, mask)) {
    // His own colliders may lie in the ray's way, so hits on them are passed over.
    if (hit.object().IsInside(shooter)) continue;
    if (RigidBody* body = hit.body()) {
      body->AddForceAtPosition(force * direction / (time::kPhysicsStep * 100.0f), hit.point);
    }
    return hit;
  }
  return std::nullopt;
}

void EnemyGun::PlayShotSound(AudioSource& source) const {
  source.pitch = random::Range(fireSndRandPitch, 1.0f);
  if (SoundEffectsOn() && source.volume > 0.0f) {
    // Dividing by the source's volume cancels it out, so shots sound equally loud on every source;
    // the test above keeps 0 out of the division.
    source.PlayOneShot(firesnd, kShotVolume / source.volume);
  }
}

float DrawSpread(const Object& target, float accuracy, float widths) {
  const BoxCollider* box = target.Get<BoxCollider>();
  if (!box) return 0.0f;
  // For a box 1 m wide and widths 1, accuracy 100 strays up to 0.5 m to either side and accuracy
  // 50 up to 1 m. An accuracy of 0 or less counts as 1.
  const float reach = 0.5f * box->size().x * widths * 100.0f / (accuracy > 0.0f ? accuracy : 1.0f);
  return random::Range(-reach, reach);
}

void StrikePlayerOrProp(Object& struck, float damage) {
  switch (struck.layer()) {
    case layers::kReactiveProp:
      return struck.Send(&AppleFall::ApplyDamage, damage);
    case layers::kWorld:
      return SetOffBomb(struck);
    case layers::kExplosive:
      return DamageExplosive(struck, damage);
    case layers::kPlayerBody:
    case layers::kPlayerLean:
      struck.Send(&FPSPlayer::ApplyDamage, damage, false);
      struck.Send(&LeanColliderDamage::ApplyDamage, damage);
      return;
    default:
      return;
  }
}

}  // namespace game
