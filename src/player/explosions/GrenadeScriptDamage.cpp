/*
 * Decides what the blast does to each collider it caught. Strike acts on the first kind of
 * component it finds, and the two bone handlers go up to the root to learn whose body was hit.
 * Linger calls Strike in every physics step, so an effect repeats for as long as the blast lasts
 * unless something, such as oncePlayerDam, stops it.
 */
#include "enemies/boss/BossAI.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/emplaced/EnemyGunnerAI.h"
#include "enemies/emplaced/EnemySniperAI.h"
#include "enemies/hazards/BreakableObject.h"
#include "enemies/hazards/DestructableObject.h"
#include "enemies/vehicles/CarDamage.h"
#include "engine/core/Strings.h"
#include "engine/physics/RigidBody.h"
#include "missions/hostages/HostageScript.h"
#include "missions/objectives/WeaponRepository.h"
#include "missions/training/TargetAI.h"
#include "player/character/FPSPlayer.h"
#include "player/explosions/GrenadeScript.h"
#include "player/explosions/Hit.h"

namespace game {

namespace {

constexpr float kBlastDamage = 1000.0f;
constexpr float kChargeDamage = 4500.0f;
constexpr float kMineDamage = 150.0f;
constexpr float kVehicleDamage = 300.0f;
constexpr float kLift = 3.0f;

void Break(Hit& piece) {
  // A piece that belongs to a shipment is passed to the shipment instead of being broken alone.
  if (auto* shipment = piece.object().GetInParents<WeaponRepository>()) {
    shipment->DestroyWeaponRepository();
  } else {
    piece.DestroyIt();
  }
}

}  // namespace

// The order of the tests matters: a breakable piece that also has a rigid body must break, not be
// taken for a bone.
void GrenadeScript::Strike(Collider& collider) {
  Object& struck = collider.object();
  if (auto* victim = struck.Get<FPSPlayer>()) {
    if (!std::exchange(oncePlayerDam, false)) return;
    // With 100 maximum hit points, a player 4 units away loses 25 and one within 1 unit loses 100.
    // A rocket takes 50 at any distance.
    victim->ApplyDamage(victim->maximumHitPoints / (isBazooka ? 2.0f : DistanceTo(struck)), false);
  } else if (auto* piece = struck.Get<Hit>()) {
    Break(*piece);
  } else if (auto* body = struck.Get<RigidBody>()) {
    // One spine bone stands for the whole body, so catching several limbs does not multiply the
    // damage. Bodies with other names are neither hurt nor pushed here.
    if (struck.name() == "Bip01_Spine2") StrikeSoldierBone(*body);
    if (struck.name() == "Bip001 Spine2") StrikeCaptiveOrGunnerBone(*body);
  } else if (auto* barrel = struck.Get<BreakableObject>()) {
    barrel->ApplyDamage(kBlastDamage);
  } else if (auto* trainingTarget = struck.Get<TargetDamage>()) {
    trainingTarget->ApplyDamage();
    // This ends the strikes of later steps; the current one runs to its end on the copy made by
    // Linger.
    objectsInRange.clear();
  } else if (auto* goal = struck.GetInParents<DestructableObject>(); goal && !goal->destructed) {
    goal->Destruct();
    // The siblings are included, so that the loose pieces around the struck one fly too.
    Object& pieces = struck.parent() ? *struck.parent() : struck;
    for (RigidBody* loose : pieces.GetAllInChildren<RigidBody>()) Push(*loose);
  } else if (auto* car = struck.Get<CarDamage>()) {
    car->Hit(kVehicleDamage);
  }
}

template <class Enemy>
void GrenadeScript::Hurt(Enemy* enemy, const Object& bone) const {
  // Callers pass the result of a lookup straight in, so null is accepted.
  if (!enemy) return;
  float damage = isC4 ? kChargeDamage : (isLandmine ? kMineDamage : kBlastDamage);
  if (isSuicideBomber || isEnemyGrenade) {
    // This replaces the fixed amounts: an enemy with 100 hit points, 5 units away, loses 20 at a
    // multiplier of 1.
    damage = enemy->hitPoints / DistanceTo(bone) * damageMultiplier;
  }
  enemy->ApplyDamage(damage, object().position(), object().position(), false);
}

void GrenadeScript::StrikeSoldierBone(RigidBody& bone) {
  Object& root = bone.object().root();
  if (auto* soldier = root.Get<CharacterDamage>()) {
    Hurt(soldier, bone.object());
  } else if (strings::Contains(root.name(), "EnemySniper")) {
    Hurt(root.GetInChildren<EnemySniperAI>(), bone.object());
  } else if (const auto* boss = root.GetInChildren<BossAI>()) {
    // The boss is found below the root, and the damage component is taken from his own object.
    Hurt(boss->object().Get<CharacterDamage>(), bone.object());
  }
  // The bone is pushed even when no enemy was recognised.
  Push(bone);
}

void GrenadeScript::StrikeCaptiveOrGunnerBone(RigidBody& bone) {
  Object& root = bone.object().root();
  if (root.name() == "HostageManager") {
    for (HostageScript* hostage : root.GetAllInChildren<HostageScript>()) {
      hostage->Die();
      Push(bone);
    }
  } else if (strings::Contains(root.name(), "EnemyGunner")) {
    Hurt(root.GetInChildren<EnemyGunnerAI>(), bone.object());
    Push(bone);
  }
}

float GrenadeScript::DistanceTo(const Object& victim) const {
  // The floor of 1 avoids a division by zero and keeps a close victim from taking more than the
  // full amount.
  return std::max(1.0f, Distance(object().position(), victim.position()));
}

void GrenadeScript::Push(RigidBody& body) const {
  body.AddExplosionForce(power, object().position(), radius, kLift, ForceMode::Impulse);
}

}  // namespace game
