/*
 * Carries out the blast that explosive props share. Burst hides the prop and shows the explosion
 * while the object lives on; Blast then finds the colliders in reach, tests each for a clear line,
 * and hurts and pushes those exposed. Damage is sent by the layer of the collider, and may set off
 * further explosives through DamageExplosive.
 */
#include "enemies/hazards/BlastProp.h"

#include "enemies/Battlefield.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/hazards/BreakableObject.h"
#include "enemies/props/AppleFall.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/SoundSettings.h"
#include "player/character/FPSPlayer.h"

namespace game {

void BlastProp::Burst(const Sound& sound) {
  HideMeshes(object());
  if (explosionEffect) Instantiate(explosionEffect, object().position());
  SoundBlast(object(), sound, 0.75f);
}

Routine BlastProp::Blast(float reach) {
  Collider& own = object().Require<Collider>();
  const Vec3 origin = own.bounds().center();
  // Someone with many colliders is hurt once, but each of his bones is pushed.
  std::vector<const Object*> hurt;
  for (Collider* collider : physics::OverlapSphere(origin, reach, blastMask)) {
    const Vec3 position = collider->bounds().center();
    const auto* soldier = collider->object().GetInParents<CharacterDamage>();
    // A soldier's bones all resolve to the object with his CharacterDamage, so they count as one
    // victim.
    Object& victim = soldier ? soldier->object() : collider->object();
    if (collider == &own || !Exposed(victim, position, origin)) continue;
    // The first exposed collider found fixes both the layer and the distance for the victim's
    // damage.
    if (std::ranges::count(hurt, &victim) == 0) {
      hurt.push_back(&victim);
      Hurt(victim, collider->object().layer(), DamageAt(Distance(position, origin)));
    }
    if (RigidBody* body = collider->attachedBody()) {
      // Scaling by mass gives light and heavy bodies the same change of speed: at a blastForce of
      // 15, a mass of 2 gets 30 before falloff.
      body->AddExplosionForce(blastForce * body->mass(), origin, radius, kBlastLift,
                              ForceMode::Impulse);
    }
  }
  // The hidden prop stays until its sound ends, and its collider should not block anything
  // meanwhile.
  own.SetEnabled(false);

  const Handle<AudioSource> source = object().Get<AudioSource>();
  while (source && source->IsPlaying()) co_await NextPhysicsStep();
  object().Destroy();
}

bool BlastProp::Exposed(const Object& victim, Vec3 position, Vec3 origin) const {
  // The ray runs from the victim back to the blast. With no hits all_of is true, so he is exposed;
  // only layers in blastMask can give cover.
  const auto hits =
      physics::RaycastAll(position, origin - position, Distance(position, origin), blastMask);
  return std::ranges::all_of(hits, [&](const RayHit& hit) {
    return hit.object().IsInside(victim) || hit.object().IsInside(object());
  });
}

void BlastProp::Hurt(Object& victim, int layer, float damage) const {
  if (damage < 1.0f) return;
  switch (layer) {
    case layers::kReactiveProp:
      return victim.Send(&AppleFall::ApplyDamage, damage);
    case layers::kPlayerBody:
      return victim.Send(&FPSPlayer::ApplyDamage, damage, false);
    case layers::kEnemyBody:
      return victim.Send(&CharacterDamage::ApplyDamage, damage, kZero, object().position(), false);
    case layers::kExplosive:
      return DamageExplosive(victim, damage);
    default:
      return;
  }
}

void DamageExplosive(Object& object, float damage) {
  if (auto* barrel = object.Get<BreakableObject>()) {
    barrel->ApplyDamage(damage);
  } else if (auto* prop = object.Get<BlastProp>()) {
    prop->ApplyDamage(damage);
  }
}

void SoundBlast(const Object& prop, const Sound& sound, float lowestPitch) {
  AudioSource* source = prop.Get<AudioSource>();
  if (!source || !SoundEffectsOn()) return;
  // At half speed a lowestPitch of 0.75 gives 0.375 to 0.5.
  source->pitch = random::Range(lowestPitch, 1.0f) * time::Scale();
  source->PlayOneShot(sound);
}

}  // namespace game
