#pragma once

#include "foundation/Common.h"
#include "foundation/Layers.h"
#include "missions/CurrentMission.h"

// What enemies and props need to know of the mission around them.
namespace game {

inline constexpr LayerMask kSightBlockers = MaskOf(layers::kWorld, layers::kExplosive);

/// The HUD shows the result of a failed mission.
bool MissionFailed();
/// The player's body; null when the scene has none.
Object* FindPlayer();
/// Lights the mark on the HUD that points from the player towards a shooter.
void PointOutShooter(const Object& player, Vec3 shooter);
/// Whether a point lies within half of `viewAngle` of where someone faces.
bool InViewCone(const Object& watcher, Vec3 point, float viewAngle);
/// Degrees above the horizontal.
float PitchTo(Vec3 from, Vec3 to);
/// Switches off every mesh on and below an object.
void HideMeshes(Object& object);

}  // namespace game
