#pragma once

#include <string_view>

#include "foundation/Common.h"

namespace game {

/// Adds baked scenery such as "Places/JungleDay" to the scene, with its colliders and markers, and
/// sets the fog, the sky, the sun and the lamps so that people are lit as the scenery was.
/// The sun is the child "Sun", and the lamps are under the child "Lamps".
Object& LoadPlace(Object& parent, std::string_view path);

}  // namespace game
