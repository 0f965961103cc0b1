/*
 * Builds a snapshot of targets, goals and dangers from the map markers, the scene's active root
 * objects and the burning barrels near the player. Each marker is sorted by its kind and then by
 * the components found on its object, and one thing may give several entries. The planner relies
 * on this sorting, because the kind of a goal decides which of its steps takes it up. Positions of
 * dangers are copied, whereas targets and goals hold handles and report where their object is when
 * asked.
 */
#include "enemies/boss/BossAI.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/hazards/BreakableObject.h"
#include "enemies/hazards/DestructableObject.h"
#include "enemies/hazards/MineScript.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/vehicles/CarDamage.h"
#include "engine/physics/Physics.h"
#include "foundation/Layers.h"
#include "missions/bombs/BombScript.h"
#include "missions/hostages/HostageScript.h"
#include "missions/hud/MapMarker.h"
#include "missions/objectives/BlockageManager.h"
#include "missions/objectives/Checkpoint.h"
#include "missions/objectives/WeaponRepository.h"
#include "missions/training/TargetAI.h"
#include "player/explosions/GrenadeScript.h"
#include "player/pickups/AmmoPickup.h"
#include "player/pickups/MedicBoxScript.h"
#include "playtest/bot/Senses.h"

namespace playtest {
namespace {

// Targets that no longer stand are dropped here, so callers need not check.
void AddTarget(Survey& survey, Target::Kind kind, Object& object) {
  if (const Target target{kind, object}; target.standing()) survey.targets.push_back(target);
}

// The order matters: a boss is recognised before anything else is asked. What lacks
// CharacterDamage is a post, and a character without EnemyAI passes for a soldier.
Target::Kind EnemyKind(const Object& enemy) {
  if (enemy.Get<BossAI>()) return Target::Kind::Boss;
  if (!enemy.Get<CharacterDamage>()) return Target::Kind::Post;
  const auto* soldier = enemy.Get<EnemyAI>();
  return soldier && soldier->isSuicideBomber ? Target::Kind::Bomber : Target::Kind::Soldier;
}

// The kind sets the priority: zones are pursued before the remaining enemies, exits after them,
// and waymarks last.
Goal::Kind CheckpointKind(const Checkpoint& point) {
  switch (point.type) {
    case Checkpoint::k_Finish:
    case Checkpoint::k_FinishIfAllKilled:
      return Goal::Kind::Exit;
    case Checkpoint::k_Empty:
    case Checkpoint::k_Destructible:
      return Goal::Kind::Waymark;
    default:
      return Goal::Kind::Zone;
  }
}

// The first match decides, so a bomb is never also noted as a zone.
void NoteGoal(Survey& survey, Object& thing) {
  if (const auto* bomb = thing.GetInParents<BombScript>()) {
    // A bomb that is not activated yields nothing at all. The goal refers to the bomb's own
    // object, which may be a parent of the marked one.
    if (bomb->activated) survey.goals.push_back({Goal::Kind::Bomb, bomb->object()});
  } else if (thing.Get<DestructableObject>()) {
    // Noted twice on purpose: as a target it can be shot, as a goal the planner goes looking for a
    // line of fire.
    AddTarget(survey, Target::Kind::Demolition, thing);
    survey.goals.push_back({Goal::Kind::Demolition, thing});
  } else if (thing.Get<WeaponRepository>() || thing.GetInParents<BlockageManager>()) {
    survey.goals.push_back({Goal::Kind::Rubble, thing});
  } else {
    const auto* point = thing.Get<Checkpoint>();
    // A marked thing without a Checkpoint is treated as a place to walk into.
    survey.goals.push_back({point ? CheckpointKind(*point) : Goal::Kind::Zone, thing});
  }
}

// An activated hostage is to be freed. One who can be rescued and is no longer tied up is
// followed, like any friend who is no hostage. Other hostages are left out.
void NoteFriend(Survey& survey, Object& thing) {
  const auto* hostage = thing.Get<HostageScript>();
  if (hostage && hostage->activated) {
    survey.goals.push_back({Goal::Kind::Hostage, thing});
  } else if (!hostage ||
             (hostage->rescuableHostage && hostage->hostageState != HostageScript::TiedUp)) {
    survey.goals.push_back({Goal::Kind::Ward, thing});
  }
}

void NoteMarker(Survey& survey, const MapMarker& marker) {
  Object& thing = marker.object();
  switch (marker.kind) {
    case MapMarker::Kind::Enemy:
      // Cars are left to NoteRoot, which would otherwise add them a second time.
      if (!thing.GetInChildren<CarDamage>()) AddTarget(survey, EnemyKind(thing), thing);
      return;
    case MapMarker::Kind::Goal:
      return NoteGoal(survey, thing);
    case MapMarker::Kind::Friend:
      return NoteFriend(survey, thing);
    case MapMarker::Kind::Hazard:
      // An activated mine is both something to shoot and ground to keep off.
      if (const auto* mine = thing.Get<MineScript>(); mine && mine->activated) {
        AddTarget(survey, Target::Kind::Mine, thing);
        survey.mines.push_back({thing.position(), 1.8f});
      }
      return;
    case MapMarker::Kind::Supply:
      // A box holding both kinds of pickup gives two goals. Planner's search for grenades depends
      // on this check for AmmoPickup.
      if (thing.GetInChildren<AmmoPickup>()) survey.goals.push_back({Goal::Kind::Ammo, thing});
      if (thing.GetInChildren<MedicBoxScript>()) survey.goals.push_back({Goal::Kind::Medic, thing});
      return;
  }
}

/// What is plain to see, but on no map.
void NoteRoot(Survey& survey, Object& root) {
  if (root.Get<TargetAI>()) AddTarget(survey, Target::Kind::Board, root);
  if (root.layer() == layers::kVehicle) {
    const auto* car = root.GetInChildren<CarDamage>();
    // The target is the object that carries CarDamage, which may lie below the root.
    if (car && !car->isFriendly) AddTarget(survey, Target::Kind::Car, car->object());
  } else if (root.layer() == layers::kGrenade) {
    const auto* grenade = root.Get<GrenadeScript>();
    // Only a grenade with isTrigger set counts as a blast, and it brings its own radius.
    if (grenade && grenade->isTrigger) survey.blasts.push_back({root.position(), grenade->radius});
  }
}

}  // namespace

// Markers are read before roots, which fixes the order of the lists; where two candidates are
// equal, the earlier one wins.
Survey Survey::Take() {
  constexpr float kFireball = 6.5f;
  Survey survey;
  for (const MapMarker* marker : MapMarker::All()) NoteMarker(survey, *marker);
  for (Object* root : scene::Roots()) {
    if (root->active()) NoteRoot(survey, *root);
  }
  // The search radius equals the blast radius, so barrels burning farther off are left out.
  for (const Collider* near :
       physics::OverlapSphere(me::Feet(), kFireball, MaskOf(layers::kExplosive))) {
    const auto* barrel = near->object().Get<BreakableObject>();
    // The flame may be absent, so it is tested before it is asked whether it burns.
    if (barrel && barrel->flame && barrel->flame->activeSelf()) {
      survey.blasts.push_back({near->object().position(), kFireball});
    }
  }
  return survey;
}

// Measures the straight line from the feet, not the walk, and returns a copy that may outlive the
// survey.
std::optional<Goal> Survey::Nearest(Goal::Kind kind) const {
  std::optional<Goal> nearest;
  const auto away = [feet = me::Feet()](const Goal& goal) {
    return Distance(goal.position(), feet);
  };
  for (const Goal& goal : goals) {
    if (goal.kind == kind && (!nearest || away(goal) < away(*nearest))) nearest = goal;
  }
  return nearest;
}

// Posts and cars count as enemies; mines, barrels, boards and demolition targets do not.
int Survey::enemyCount() const {
  return static_cast<int>(std::ranges::count_if(targets, &Target::enemy));
}

}  // namespace playtest
