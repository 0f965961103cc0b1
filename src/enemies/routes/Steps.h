#pragma once

#include "foundation/Common.h"

namespace game {

/// Turns an upright object some `share` of the way to face a point.
void TurnTowards(Object& walker, Vec3 point, float share);
/// One frame's walk with the object's CharacterController: the better it faces the point, the
/// faster. Returns the speed made good.
float StepTowards(Object& walker, Vec3 point, float speed, float rotationSpeed);
/// Lets an object's CharacterController drop; false when it stands on the ground already.
bool Falls(Object& walker);

}  // namespace game
