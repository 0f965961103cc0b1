/*
 * Answers the bot's questions about the player, the clocks and the surroundings by reading the
 * game's live objects on each call. Nothing is cached, so two calls can differ once the game has
 * moved on. The player's data is reached through the game controller, while hostages, bombs and
 * most clocks are found through the map markers. The texts at the end name targets and goals for
 * an errand's purpose.
 */
#include "playtest/bot/Senses.h"

#include "enemies/hazards/BreakableObject.h"
#include "enemies/hazards/DestructableObject.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"
#include "foundation/Layers.h"
#include "foundation/PrefKeys.h"
#include "missions/GameController.h"
#include "missions/bombs/BombManager.h"
#include "missions/bombs/BombScript.h"
#include "missions/hostages/HostageScript.h"
#include "missions/hud/MapMarker.h"
#include "missions/objectives/BlockageManager.h"
#include "missions/objectives/Checkpoint.h"
#include "missions/objectives/CollectibleManager.h"
#include "missions/objectives/DestructibleManager.h"
#include "player/MissionStatus.h"
#include "player/character/FPSPlayer.h"
#include "player/explosions/Hit.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace playtest {

namespace me {

// The controller's instance and its player must exist, as both are used unchecked; nearly
// everything else in this namespace goes through here.
const FPSPlayer& Player() { return GameController::instance->player1->Require<FPSPlayer>(); }
const PlayerWeapons& Weapons() { return *Player().PlayerWeaponsComponent; }
const WeaponBehavior& Weapon() { return *Weapons().CurrentWeaponBehaviorComponent; }

// The object's position is the middle of the body. Planner::Defuse adds the same 0.88 back, so the
// two constants must change together.
Vec3 Feet() {
  constexpr float kBodyCentre = 0.88f;
  return Player().object().position() + kDown * kBodyCentre;
}

Vec3 Eye() { return Player().mainCamTransform->position(); }
Vec3 Sight() { return Player().mainCamTransform->forward(); }
float Health() { return Player().hitPoints / Player().maximumHitPoints; }
int Grenades() { return prefs::GetInt(keys::kGrenades); }
bool Fixed() { return status::WalkingLocked(); }

}  // namespace me

// Only rubble under a BlockageManager is treated specially: its place is that of the first Hit
// piece, or of the block itself when no piece is left. Other goals use their own object.
Vec3 Goal::position() const {
  // A road block's marker floats above it.
  const auto* block = kind == Kind::Rubble ? object->GetInParents<BlockageManager>() : nullptr;
  if (!block) return object->position();
  const Hit* piece = block->object().GetInChildren<Hit>();
  return (piece ? piece->object() : block->object()).position();
}

// Sees only hostages and bombs that have a map marker. With a radius of 6, one at 6.9 forbids the
// blast and one at 7.1 does not.
bool SafeToBlast(Vec3 point, float radius) {
  return std::ranges::none_of(MapMarker::All(), [&](const MapMarker* marker) {
    const Object& thing = marker->object();
    return Distance(thing.position(), point) < radius + 1.0f &&
           (thing.Get<HostageScript>() || thing.GetInParents<BombScript>());
  });
}

// Nearest means nearest to the player's feet, not to the point, among the unbroken barrels within
// reach of it.
std::optional<Target> BarrelBy(Vec3 point) {
  constexpr float kReach = 7.0f;
  Object* nearest = nullptr;
  for (const Collider* found : physics::OverlapSphere(point, kReach, MaskOf(layers::kExplosive))) {
    const auto* barrel = found->object().Get<BreakableObject>();
    if (!barrel || barrel->broken) continue;
    const auto away = [&](const Object& drum) { return Distance(drum.position(), me::Feet()); };
    if (!nearest || away(found->object()) < away(*nearest)) nearest = &found->object();
  }
  if (!nearest) return std::nullopt;
  return Target{Target::Kind::Barrel, nearest};
}

// Several clocks may run at once, and the one that ends first counts.
std::optional<float> TimeLeft() {
  std::optional<float> least;
  // Stopped clocks are ignored whatever they show. Running ones at 90 and 40 give 40.
  const auto note = [&](bool runs, float seconds) {
    if (runs) least = std::min(least.value_or(seconds), seconds);
  };
  if (const auto& hunt = CollectibleManager::instance) note(hunt->timerStarted, hunt->timerValue);
  if (const auto& raid = DestructibleManager::instance) note(raid->timerStarted, raid->timerValue);
  for (const MapMarker* marker : MapMarker::All()) {
    if (marker->kind == MapMarker::Kind::Enemy) continue;
    const Object& thing = marker->object();
    // These checks are separate, so one marker can contribute more than one clock.
    if (const auto* exit = thing.Get<Checkpoint>()) note(exit->timerStarted, exit->timerValue);
    if (const auto* man = thing.Get<HostageScript>()) note(man->activated, man->timerValue);
    if (const auto* bomb = thing.GetInParents<BombScript>())
      note(bomb->activated, bomb->timerValue);
  }
  return least;
}

std::string Describe(Vec3 point) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

std::string Describe(const Target& target) {
  // Indexed by the value of Target::Kind, so the names must keep the order of that enum and match
  // it in number.
  constexpr const char* kNames[] = {"soldier", "bomber",     "boss",   "gunner/sniper", "car",
                                    "mine",    "demolition", "barrel", "target",        "hostage"};
  return fmt::format("{} at {}", kNames[static_cast<int>(target.kind)],
                     Describe(target.position()));
}

std::string Describe(const Goal& goal) {
  // Follows the order of Goal::Kind in the same way; Zone reads as "checkpoint".
  constexpr const char* kNames[] = {"checkpoint", "waymark", "exit", "hostage",  "bomb",
                                    "demolition", "rubble",  "ward", "ammo box", "medic box"};
  return fmt::format("{} at {}", kNames[static_cast<int>(goal.kind)], Describe(goal.position()));
}

}  // namespace playtest
