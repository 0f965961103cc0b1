/*
 * Works out whether a target still stands and which part of it can be shot from a given eye. Hit
 * points are read live from the component that the target's kind carries, and standing follows
 * from them. ExposedPoint walks the candidates from AimPoints in order, casts a ray at each and
 * returns the index of the first that is open. For targets other than hostages, a line that
 * endangers a hostage or a bomb is passed over as well.
 */
#include "enemies/damage/CharacterDamage.h"
#include "enemies/damage/CharacterDamageHead.h"
#include "enemies/emplaced/EmplacedEnemy.h"
#include "enemies/hazards/BreakableObject.h"
#include "enemies/hazards/DestructableObject.h"
#include "enemies/hazards/MineScript.h"
#include "enemies/vehicles/CarDamage.h"
#include "engine/physics/Physics.h"
#include "foundation/Layers.h"
#include "missions/bombs/BombScript.h"
#include "missions/hostages/HostageScript.h"
#include "missions/hud/MapMarker.h"
#include "missions/training/TargetAI.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "playtest/bot/Senses.h"

namespace playtest {
namespace {

using Kind = Target::Kind;

LayerMask Shootable() { return me::Weapons().Slot(AllGuns::M1911).bulletMask; }

// A missing part counts as zero, so such a target is not standing.
template <class Part>
float HitPointsOf(const Object& object) {
  const Part* part = object.GetInChildren<Part>();
  return part ? part->hitPoints : 0.0f;
}

/// A stray shot along that line, or one that flies on past its target, could do harm.
bool EndangersBystander(Vec3 eye, Vec3 point) {
  constexpr float kMargin = 0.85f;
  const Vec3 line = Normalized(point - eye);
  return std::ranges::any_of(MapMarker::All(), [&](const MapMarker* marker) {
    if (marker->kind == MapMarker::Kind::Enemy) return false;
    const Object& thing = marker->object();
    const Vec3 offset = thing.position() - eye;
    // How far along the line the thing lies; negative means behind the eye.
    const float along = Dot(offset, line);
    if (along < 0.0f || Length(offset - line * along) > kMargin) return false;
    if (!thing.Get<HostageScript>() && !thing.GetInParents<BombScript>()) return false;
    const auto wall = physics::Raycast(eye, line, along, MaskOf(layers::kWorld));
    // A wall shields the thing only when it stands at least the margin in front: for a thing 10 m
    // along, a wall at 9 m does, one at 9.5 m does not.
    return !wall || wall->distance > along - kMargin;
  });
}

// Chest, then head, then hips: the order is the preference, as ExposedPoint takes the first open
// one. Bones that are not found are skipped, so the list may be empty.
std::vector<Vec3> PersonPoints(Object& person) {
  std::vector<Vec3> points;
  for (const char* name : {"Bip01_Spine2", "Bip001 Spine2"}) {
    if (const Object* chest = person.FindInTree(name))
      points.push_back(chest->position() + chest->up() * 0.12f);
  }
  if (const auto* head = person.GetInChildren<CharacterDamageHead>()) {
    points.push_back(head->object().position());
  }
  if (const Object* hips = person.FindInTree("Bip01_Pelvis")) points.push_back(hips->position());
  return points;
}

std::vector<Vec3> PropPoints(Object& prop) {
  for (const Collider* collider : prop.GetAllInChildren<Collider>()) {
    if (collider->isTrigger() || !(Shootable() & MaskOf(collider->object().layer()))) continue;
    const Bounds box = collider->bounds();
    // Only the first collider that shots can hit is used. A box 2 m high gives its centre and a
    // point 0.7 m above that.
    return {box.center(), box.center() + kUp * (0.35f * box.size().y)};
  }
  return {};
}

}  // namespace

float Target::hitPoints() const {
  if (!object || !object->active()) return 0.0f;
  switch (kind) {
    case Kind::Soldier:
    case Kind::Bomber:
    case Kind::Boss:
      return HitPointsOf<CharacterDamage>(*object);
    case Kind::Post: {
      const auto* man = object->GetInChildren<EmplacedEnemy>();
      return man && !man->dead ? man->hitPoints : 0.0f;
    }
    case Kind::Car: {
      const auto& car = object->Require<CarDamage>();
      return car.isExploded ? 0.0f : car.Health;
    }
    case Kind::Mine:
      // The flag turns into 1 or 0, as for the demolition, board and hostage below.
      return object->Require<MineScript>().activated;
    case Kind::Demolition:
      return !object->Require<DestructableObject>().destructed;
    case Kind::Barrel:
      return HitPointsOf<BreakableObject>(*object);
    case Kind::Board:
      return object->Require<TargetAI>().isOn;
    case Kind::Hostage:
      return !object->Require<HostageScript>().dead;
  }
  return 0.0f;
}

bool Target::standing() const { return hitPoints() > 0.0f; }

float Target::radius() const {
  if (kind == Kind::Car) return 0.8f;
  return kind == Kind::Mine ? 0.2f : 0.28f;
}

std::vector<Vec3> Target::AimPoints() const {
  // Relies on the order in which Kind is declared: everything up to Post is aimed at as a person.
  return kind <= Kind::Post || kind == Kind::Hostage ? PersonPoints(*object) : PropPoints(*object);
}

std::optional<int> Target::ExposedPoint(Vec3 eye) const {
  const std::vector<Vec3> points = AimPoints();
  for (int i = 0; i < std::ssize(points); ++i) {
    // A board that still lies flat is not worth a shot.
    if (kind == Kind::Board && points[0].y < position().y + 1.0f) break;
    const Vec3 line = points[i] - eye;
    // The extra half metre lets a surface just behind the aim point still count as hit.
    const auto hit = physics::Raycast(eye, line, Length(line) + 0.5f, Shootable());
    if (!hit || !hit->object().IsInside(*object)) continue;
    // A hostage skips the check, since it could count as the bystander on its own line.
    if (kind == Kind::Hostage || !EndangersBystander(eye, points[i])) return i;
  }
  return std::nullopt;
}

}  // namespace playtest
