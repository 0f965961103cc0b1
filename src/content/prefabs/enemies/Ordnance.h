#pragma once

#include "foundation/Common.h"

namespace game {

Prefab TracerPrefab();
Prefab RocketPrefab();
/// Weighed so that a soldier's throw lands it near his target.
Prefab EnemyGrenadePrefab();

}  // namespace game
