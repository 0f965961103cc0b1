#pragma once

#include "content/screens/kit/Kit.h"

// What leads the player to a goal, and tells him how he is getting on with it.
namespace game {

/// A pin that bobs `height` metres up and shows through walls.
Object& AddPin(Object& parent, float height, Color color = kit::kAmber);
/// A pin over a ring of light on the ground.
Object& AddBeacon(Object& parent, float radius, Color color = kit::kAmber);

// Each of these bars has a parent of its own.

/// Under the crosshair, for work that takes some seconds.
Slider& AddProgressBar(Object& parent, kit::Term caption);
/// Floating in the world, `width` metres wide.
Slider& AddFloatingBar(Object& parent, Vec3 position, float width);

}  // namespace game
