#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/SunShadows.h"

namespace engine::gl {

/// Draws a list's meshes and sprites onto the surface in use, with the sky behind them if asked.
void PaintSurfaces(const DrawList& list, const SunShadows& shadows, bool sky);

}  // namespace engine::gl
