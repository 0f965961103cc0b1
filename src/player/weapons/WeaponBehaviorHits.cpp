/*
 * Applies what a struck object suffers from a shot or a stab. HitObject pushes the body, lets
 * RouteHit choose the damage receiver by layer, and then shows the impact by tag, so layer and tag
 * both have to be right on an object. Hits that count go through CountHit, which relies on
 * FireOneShot having armed onceHit; hitCount is likewise reset there for each shot.
 */
#include "enemies/boss/BossAI.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/damage/CharacterDamageHead.h"
#include "enemies/emplaced/EmplacedEnemy.h"
#include "enemies/hazards/BlastProp.h"
#include "enemies/hazards/BreakableObject.h"
#include "enemies/hazards/DestructableObject.h"
#include "enemies/hazards/MineScript.h"
#include "enemies/props/AppleFall.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/vehicles/CarDamage.h"
#include "engine/physics/RigidBody.h"
#include "foundation/GameState.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/tables/WeaponProperties.h"
#include "missions/bombs/BombScript.h"
#include "missions/hostages/HostageScript.h"
#include "missions/training/TargetAI.h"
#include "player/character/FPSPlayer.h"
#include "player/weapons/WeaponBehavior.h"
#include "player/weapons/WeaponEffects.h"

namespace game {

namespace {

/// An impact is noticed from less far away than a death.
constexpr float kImpactQuieter = 1.75f;

// Looks one level up, for objects whose collider is a direct child of the one with the script.
// Gives null without a parent or without the script on it.
template <class Receiver>
Receiver* OnParent(const Object& struck) {
  return struck.parent() ? struck.parent()->Get<Receiver>() : nullptr;
}

// Makes soldiers near an impact look around, leaving those already attacking alone. A deathRange
// of 35 gives a radius of 35 / 1.75 = 20; soldiers in stealth mode also react within their
// dontComeCloserRange, reduced in the same way.
void StartleSoldiers(Vec3 impact) {
  for (EnemyAI* soldier : EnemyAI::All()) {
    if (soldier->enemyState == EnemyAI::EnemyState::Attack) continue;
    const float distance = Distance(soldier->object().position(), impact);
    if (distance < soldier->deathRange / kImpactQuieter ||
        (soldier->isStealthMode && distance < soldier->dontComeCloserRange / kImpactQuieter)) {
      soldier->LookingAround();
    }
  }
}

}  // namespace

bool WeaponBehavior::IsPartOfHud(Object& struck) {
  // The match is on the exact name of the root object, so renaming that root would let shots hit
  // the HUD.
  return struck.root().name() == "CanvasAllPrefabs&ManagersGAME";
}

void WeaponBehavior::HitObject(const RayHit& hit, Vec3 direction) {
  Object& struck = hit.object();
  if (IsPartOfHud(struck)) return;
  if (RigidBody* body = hit.body(); body && body->useGravity) {
    // Dividing by the step times 100 ties the push to the physics rate: at a step of 0.02 seconds
    // the divisor is 2.
    body->AddForceAtPosition(direction * (force / (time::kPhysicsStep * 100.0f)), hit.point);
  }
  RouteHit(struck, direction);

  WeaponEffects& effects = *player().WeaponEffectsComponent;
  if (struck.tag() == tags::kFlesh) {
    // Several pellets or casts may strike flesh in one shot, and the first alone sprays. Flesh
    // gets no mark and does not startle soldiers.
    if (++hitCount == 1) effects.ImpactEffects(hit);
    return;
  }
  StartleSoldiers(hit.point);
  effects.ImpactEffects(hit);
  effects.BulletMarks(hit);
}

// Adds up to damageX percent at point-blank range, fading evenly to nothing at full range. With
// damage 20, damageX 50 and range 100, it gives 30 at distance 0, 25 at 50 and 20 at 100. Melee
// damage does not depend on distance.
float WeaponBehavior::DamageAtAimedDistance() const {
  if (melee()) return damage;
  const float dealt = damage * (1.0f + (1.0f - aimDistance / range) * damageX / 100.0f);
  const GameState& state = GameState::GetInstance();
  if (!state.IsHostageStealthMission() || state.currentWeapon != AllGuns::M1911S) return dealt;
  return dealt * WeaponProperties::GetInstance().stealthPistolDamageMultiplier;
}

void WeaponBehavior::RouteHit(Object& struck, Vec3 direction) {
  switch (struck.layer()) {
    case layers::kReactiveProp:
      if (auto* fruit = struck.Get<AppleFall>()) fruit->ApplyDamage(damage);
      break;
    case layers::kWorld:
      // A blade sets off no bombs, mines or objectives; explosive props below are closed to it
      // too.
      if (!melee()) HitWorld(struck);
      break;
    case layers::kVehicle:
      log::Info("CarDamage");
      if (auto* car = struck.Get<CarDamage>()) car->Hit(damage);
      break;
    case layers::kEnemyBody:
      HitEnemyBody(struck, direction);
      break;
    case layers::kExplosive:
      if (!melee()) HitProp(struck);
      break;
    case layers::kHead:
      HitHeadOrHostage(struck, direction);
      break;
    case layers::kTarget:
      if (auto* target = struck.Get<TargetDamage>()) {
        target->ApplyDamage();
        CountHit();
      }
      break;
    default:
      break;
  }
}

// The scripts sit on the parent of the struck collider. Of the three kinds, a mine alone counts as
// a hit in the statistics.
void WeaponBehavior::HitWorld(Object& struck) {
  if (struck.tag() == tags::kBomb) {
    if (auto* bomb = OnParent<BombScript>(struck)) bomb->ForceExplode();
  } else if (struck.tag() == tags::kMine) {
    if (auto* mine = OnParent<MineScript>(struck)) {
      mine->ForceExplode();
      CountHit();
    }
  } else if (struck.tag() == tags::kDestructible) {
    if (auto* objective = OnParent<DestructableObject>(struck)) objective->Destruct();
  }
}

// Looks for a soldier on the struck part, then on the root, and under a boss's root among all the
// children. When both a soldier and a gunner are found, the soldier takes the damage.
void WeaponBehavior::HitEnemyBody(Object& struck, Vec3 direction) {
  Object& root = struck.root();
  CharacterDamage* soldier = struck.Get<CharacterDamage>();
  if (!soldier) soldier = root.Get<CharacterDamage>();
  if (!soldier && root.GetInChildren<BossAI>()) soldier = root.GetInChildren<CharacterDamage>();
  // Gunners that ride in vehicles may share a root, so the nearest one is the one struck.
  EmplacedEnemy* emplaced = struck.GetInParents<EmplacedEnemy>();
  // The search down from the root is a last resort, since it may find a gunner other than the one
  // struck.
  if (!emplaced && !soldier) emplaced = root.GetInChildren<EmplacedEnemy>();

  if (soldier) {
    soldier->ApplyDamage(DamageAtAimedDistance(), direction, eye().position(), false);
  } else if (emplaced) {
    emplaced->ApplyDamage(DamageAtAimedDistance(), direction, eye().position(), false);
  }
  if (soldier || emplaced) CountHit();
}

void WeaponBehavior::HitProp(Object& struck) {
  // Other props on this layer take the damage without counting as a hit.
  if (struck.Get<BreakableObject>()) CountHit();
  DamageExplosive(struck, damage);
}

void WeaponBehavior::HitHeadOrHostage(Object& struck, Vec3 direction) {
  if (auto* head = struck.Get<CharacterDamageHead>()) {
    head->ApplyDamage(DamageAtAimedDistance(), kZero, object().position());
    CountHit();
  } else if (auto* hostage = struck.Get<HostageScript>()) {
    // Hostages share the head layer, and striking one is left out of the hit statistics.
    hostage->ApplyDamage(DamageAtAimedDistance(), direction, eye().position(), false, true);
  }
}

void WeaponBehavior::CountHit() {
  const auto& statistics = GameStatisticsManager::instance;
  // The exchange uses up the shot's one count even when there are no statistics to add to.
  if (std::exchange(onceHit, false) && statistics) ++statistics->shotsHitEnemyCurrentLevel;
}

}  // namespace game
