#pragma once

#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

/// Where the interface draws: alpha-blended, two-sided triangles, in the order given. Calls that
/// follow each other with one texture become one batch.
///
/// On the screen, positions are pixels from the bottom left. For a camera they are in world space.
class Canvas2D {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;  ///< (0, 0) is the picture's top left.
    Color color;
  };

  virtual ~Canvas2D() = default;

  /// Applies to the positions that follow, which lie at z = 0. It starts as the identity.
  virtual void SetTransform(const Mat4& transform) = 0;
  /// In screen pixels.
  virtual void SetClip(std::optional<Rect> clip) = 0;
  /// For a camera: whether the scene's surfaces hide what follows. It starts on.
  virtual void SetDepthTest(bool test) = 0;
  /// Three vertices for each triangle. An empty texture is plain white.
  virtual void Draw(const Texture& texture, std::span<const Vertex> triangles) = 0;

  /// `part` is the area of the picture to show, with `min` at its top left.
  void DrawRect(const Texture& texture, Rect area, Color color = colors::kWhite,
                Rect part = {{0.0f, 0.0f}, {1.0f, 1.0f}});
};

}  // namespace engine
