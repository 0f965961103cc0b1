#pragma once

namespace engine {

class Camera;
class Canvas2D;

namespace ui {

/// The world canvases that this camera sees.
void DrawWorld(Canvas2D& target, const Camera& camera);
/// The screen canvases, and the immediate-mode drawing among them.
void DrawScreen(Canvas2D& target);

}  // namespace ui
}  // namespace engine
