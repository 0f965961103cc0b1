/*
 * Takes a barrel from damage through fire to a blast that lasts for a while. ApplyDamage lights
 * the flame, and Update feeds burn damage back into it until Explode runs, once. Explode hides the
 * barrel and records the colliders in range; Update then applies Blast to them in each unpaused
 * frame until forceTimer runs out, and ClearAway removes the barrel.
 */
#include "enemies/hazards/BreakableObject.h"

#include "enemies/Battlefield.h"
#include "enemies/cover/CoverPointsManager.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/emplaced/EmplacedEnemy.h"
#include "enemies/hazards/BlastProp.h"
#include "engine/physics/RigidBody.h"
#include "missions/hostages/HostageScript.h"
#include "missions/objectives/WeaponRepository.h"
#include "player/character/FPSPlayer.h"
#include "player/explosions/Hit.h"

namespace game {
namespace {

constexpr LayerMask kBlastLayers = ~MaskOf(layers::kWorld, layers::kVehicle);
constexpr float kBlastDamage = 1000.0f;
/// Within this it also hurts the player, and sets off other explosives.
constexpr float kFireballRadius = 6.0f;

}  // namespace

void BreakableObject::ApplyDamage(float damage) {
  hitPoints -= damage;
  // Once lit it burns to the end: a hit of 60 on 150 points leaves 90, under the threshold of 100,
  // and at 40 a second the barrel blows up 2.25 seconds later.
  if (flame)
    flame->SetActive(hitPoints > 0.0f && (flame->activeSelf() || hitPoints <= flameThresh));
  if (hitPoints <= 0.0f && !broken) Explode();
}

void BreakableObject::Explode() {
  broken = true;
  HideMeshes(object());
  // Off before the overlap query, so that this collider is not among those caught.
  if (auto* box = object().Get<BoxCollider>()) box->SetEnabled(false);
  if (!explosion) return;
  explosionInstance_ = Instantiate(explosion, object().position());
  const auto caught = physics::OverlapSphere(object().position(), radius, kBlastLayers);
  // Taken once, so whoever comes into range later is not touched.
  objectsInRange_.assign(caught.begin(), caught.end());
  SoundBlast(object(), explosionSound, 0.95f);
}

void BreakableObject::Update() {
  // Pushes given while the game is paused would pile up.
  if (time::Delta() <= 0.0f) return;
  if (flame && flame->activeSelf()) ApplyDamage(rateOfDecay * time::Delta());
  if (!explosionInstance_) return;
  forceTimer -= time::Delta();
  if (forceTimer < 0.0f) return ClearAway();
  for (const Handle<Collider>& collider : objectsInRange_) {
    if (collider) Blast(collider->object());
  }
}

void BreakableObject::Blast(Object& victim) {
  // The floor keeps the division below finite. A player with 100 maximum hit points takes 50 at a
  // distance of 4 and the full 100 at 2.
  const float distance = std::max(Distance(object().position(), victim.position()), 0.01f);
  if (FPSPlayer* player = victim.Get<FPSPlayer>()) {
    // The flag is spent only within the fireball, so a caught player who was outside it can still
    // be hurt on stepping in.
    if (distance < kFireballRadius && !std::exchange(playerHurt_, true)) {
      player->ApplyDamage(player->maximumHitPoints * 2.0f / distance, false);
    }
  } else if (Hit* piece = victim.Get<Hit>()) {
    auto* shipment = victim.GetInParents<WeaponRepository>();
    shipment ? shipment->DestroyWeaponRepository() : piece->DestroyIt();
  } else if (RigidBody* bone = victim.Get<RigidBody>()) {
    // Just the chest counts, or a body of many bones would be hurt once for each of them.
    if (victim.name() == "Bip01_Spine2" || victim.name() == "Bip001 Spine2") BlastPerson(*bone);
  } else if (distance < kFireballRadius) {
    DamageExplosive(victim, kBlastDamage);
  }
}

void BreakableObject::BlastPerson(RigidBody& chest) {
  const Vec3 origin = object().position();
  Object& root = chest.object().root();
  if (root.name() == "HostageManager") {
    root.Broadcast(&HostageScript::Die);
  } else if (auto* emplaced = chest.object().GetInParents<EmplacedEnemy>()) {
    // One who rides on a car is as safe from barrels as the car is.
    if (emplaced->object().parent() == &root)
      emplaced->ApplyDamage(kBlastDamage, origin, origin, false);
  } else {
    root.Send(&CharacterDamage::ApplyDamage, kBlastDamage, origin, origin, false);
  }
  chest.AddExplosionForce(power, origin, radius, kBlastLift, ForceMode::Impulse);
}

void BreakableObject::ClearAway() {
  const Object* group = object().parent();
  // The cover is looked for under the barrel's parent, not under the barrel itself.
  CoverParent* cover = group ? group->GetInChildren<CoverParent>() : nullptr;
  if (cover && CoverPointsManager::instance) CoverPointsManager::instance->RemoveCoverPoint(*cover);
  explosionInstance_->Destroy();
  object().Destroy();
}

}  // namespace game
