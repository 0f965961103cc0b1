/*
 * Turns a textured rectangle into two triangles for Draw.
 */
#include "engine/render/Canvas2D.h"

namespace engine {

void Canvas2D::DrawRect(const Texture& texture, Rect area, Color color, Rect part) {
  const auto corner = [&](float x, float y) {
    // Positions run upwards but the picture's v runs downwards, so the bottom corners take the
    // bottom of `part`.
    return Vertex{area.min + area.size * Vec2(x, y), part.min + part.size * Vec2(x, 1 - y), color};
  };
  const Vertex triangles[] = {corner(0, 0), corner(0, 1), corner(1, 1),
                              corner(0, 0), corner(1, 1), corner(1, 0)};
  Draw(texture, triangles);
}

}  // namespace engine
