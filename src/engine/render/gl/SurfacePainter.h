#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/SunShadows.h"

namespace engine::gl {

/// Which of a list's things are painted: solid and cut-out ones, or those seen through.
enum class Things { All, Solid, Rest };

/// Draws a list's meshes and sprites onto the surface in use, with the sky behind them if asked.
void PaintSurfaces(const DrawList& list, const SunShadows& shadows, bool sky,
                   Things things = Things::All);

}  // namespace engine::gl
