#pragma once

#include "bake/weapons/Weapon.h"

// Parts that several guns share. Sights take the height of the line of sight.
namespace bake::weapons {

/// A row of slots, ribs or (when as wide as tall) round holes in the side.
Mark Slots(Vec2 first, Vec2 size, int count, float step, Color color = kHole);
/// A pin or a screw head.
Mark Pin(Vec2 at, float size = 0.6f);
/// A shallow pressed panel.
Mark Panel(Vec2 center, Vec2 size);

/// With its guard and trigger, under a receiver that ends at `top`.
void AddPistolGrip(Weapon& gun, const Finish& finish, float top = -3.8f);
void AddTrigger(Weapon& gun, float z, float top);
/// Ends at the muzzle, and paints the bore.
void AddBarrel(Weapon& gun, const std::vector<Vec2>& profile, const Finish& finish);
/// Hangs from `top`, (z, y), and curves forward by `curve` degrees.
void AddMagazine(Weapon& gun, Vec2 top, Vec3 size, float curve, const Finish& finish);
void AddRail(Weapon& gun, float fromZ, float toZ, float base);
void AddTelescopicStock(Weapon& gun, const Finish& finish);
void AddButtPad(Weapon& gun, float z, float top, float bottom);
/// A knob on the left side that moves with the action.
void AddCockingHandle(Weapon& gun, Vec3 at);
void AddBolt(Weapon& gun);

void AddNotchSight(Weapon& gun, float z, float base, float line);
void AddRingSight(Weapon& gun, float z, float base, float line);
void AddPostSight(Weapon& gun, float z, float base, float line, bool hooded);
/// An open tube with a red dot, on a rail.
void AddDotSight(Weapon& gun, float z, float base, float line);
/// An open window with a red dot, on a rail.
void AddReflexSight(Weapon& gun, float z, float base, float line);
void AddScope(Weapon& gun, float base, float line, float length, float objective,
              const Finish& finish);

}  // namespace bake::weapons
