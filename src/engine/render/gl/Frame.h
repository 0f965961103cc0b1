#pragma once

#include "engine/render/gl/Textures.h"

namespace engine::gl {

/// Draws every camera and then the interface, or else the film that is playing.
void DrawFrame(const Surface& screen);

}  // namespace engine::gl
