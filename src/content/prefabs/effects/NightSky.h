#pragma once

#include "foundation/Common.h"

// What fills the sky at night.
namespace game {

/// Falls around `walker` wherever he goes, and stops while he is under a roof. `strength` is 1 in a
/// storm.
void BuildRain(Object& walker, float strength);
/// Strikes every few seconds, somewhere far from `centre`.
void BuildLightning(Vec3 centre);
/// Sends up a flare that lights the ground around it every `interval` seconds.
void BuildFlareLauncher(Object& parent, Vec3 position, float interval);

}  // namespace game
