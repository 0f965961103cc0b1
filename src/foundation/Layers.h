#pragma once

/// What each physics and drawing layer holds. Layers 1 and 3 must stay free of colliders.
namespace game::layers {

inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRays = 2;
inline constexpr int kPlayer = 8;
inline constexpr int kReactiveProp = 9;
/// Ground and walls, bombs, mines and destructible targets. Blocks sight; blasts never gather it.
inline constexpr int kWorld = 10;
inline constexpr int kPlayerBody = 11;
inline constexpr int kVehicle = 12;
inline constexpr int kEnemyBody = 13;
/// Left in place when the world is recentred.
inline constexpr int kAnchored = 14;
inline constexpr int kMovingPlatform = 15;
/// Drawn by the weapon camera alone.
inline constexpr int kHeldWeapon = 16;
/// Fences that stop the player and bound the navigation mesh, but no shot or sight line.
inline constexpr int kBarrier = 17;
inline constexpr int kWater = 18;
/// Barrels and other props that blow up. Blocks sight.
inline constexpr int kExplosive = 19;
inline constexpr int kPlayerLean = 20;
/// The capsule of the player's view rig. It meets nothing but the world.
inline constexpr int kViewRig = 21;
/// Soldiers as an enemy's rifle sees them.
inline constexpr int kSoldier = 22;
/// Drawn by the minimap alone.
inline constexpr int kRadar = 23;
/// Drawn by no camera.
inline constexpr int kInvisible = 24;
/// The bones of the dead, at which nobody aims.
inline constexpr int kCorpse = 25;
/// Head colliders, and hostages.
inline constexpr int kHead = 26;
inline constexpr int kRocket = 27;
inline constexpr int kGrenade = 28;
/// Training targets, protected targets and the vehicles that enemies aim at.
inline constexpr int kTarget = 29;

}  // namespace game::layers
