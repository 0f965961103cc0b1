#pragma once

#include "foundation/Common.h"

namespace game {

/// Gives the body its voice, its footsteps, and the sounds and looks of its hits.
void AddPlayerSoundsAndImpacts(Object& body);

}  // namespace game
