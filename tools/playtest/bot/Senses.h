#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Common.h"

namespace game {
class FPSPlayer;
class PlayerWeapons;
class WeaponBehavior;
}  // namespace game

/// All that the bot reads of the world. Nothing here changes the game.
namespace playtest {

using namespace game;

/// The player whom the bot steers.
namespace me {

inline constexpr float kEyeHeight = 1.7f;

const FPSPlayer& Player();
const PlayerWeapons& Weapons();
const WeaponBehavior& Weapon();
Vec3 Feet();
Vec3 Eye();
Vec3 Sight();
/// From 0 to 1.
float Health();
int Grenades();
/// He fights from a post or a vehicle.
bool Fixed();

}  // namespace me

/// Something to shoot.
struct Target {
  enum class Kind { Soldier, Bomber, Boss, Post, Car, Mine, Demolition, Barrel, Board, Hostage };

  Kind kind = Kind::Soldier;
  Handle<Object> object;

  bool standing() const;
  bool enemy() const { return kind <= Kind::Car; }
  float hitPoints() const;
  Vec3 position() const { return object->position(); }
  /// Shots that land this far from an aim point still count.
  float radius() const;
  /// Where to aim, best first.
  std::vector<Vec3> AimPoints() const;
  /// The first aim point that a shot from there would hit, without passing a hostage or a bomb.
  std::optional<int> ExposedPoint(Vec3 eye) const;
};

/// Somewhere to go.
struct Goal {
  enum class Kind { Zone, Waymark, Exit, Hostage, Bomb, Demolition, Rubble, Ward, Ammo, Medic };

  Kind kind = Kind::Zone;
  Handle<Object> object;

  Vec3 position() const;
};

/// Something that is about to blow up, or would under foot.
struct Danger {
  Vec3 position;
  float radius;
};

/// What the minimap, the markers and the warnings show just now.
struct Survey {
  std::vector<Target> targets;
  std::vector<Goal> goals;
  std::vector<Danger> blasts;
  std::vector<Danger> mines;

  static Survey Take();

  std::optional<Goal> Nearest(Goal::Kind kind) const;
  int enemyCount() const;
};

/// Whether a blast there would spare the hostages and the bombs.
bool SafeToBlast(Vec3 point, float radius);
/// The nearest intact barrel whose blast reaches that point.
std::optional<Target> BarrelBy(Vec3 point);
/// The seconds left on the mission's countdown, when one runs.
std::optional<float> TimeLeft();

std::string Describe(Vec3 point);
std::string Describe(const Target& target);
std::string Describe(const Goal& goal);

}  // namespace playtest
