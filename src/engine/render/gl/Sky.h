#pragma once

#include "engine/render/View.h"

namespace engine::gl {

/// Fills whatever nothing solid has covered.
void PaintSky(const View& view);

}  // namespace engine::gl
