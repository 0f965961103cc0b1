#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Canvas2D.h"
#include "engine/ui/layout/Placement.h"

namespace engine::ui {

/// What elements draw with. Positions are the element's own units; picture coordinates run from 0
/// to 1 and, like everything else on a canvas, upwards.
class Brush {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  /// `detail` is the pixels for each unit of something that is not scaled.
  Brush(Canvas2D& target, float detail, bool onScreen)
      : target_(target), detail_(detail), onScreen_(onScreen) {}

  /// Draws what is still waiting. Not left to the destructor, which may run while a failure to
  /// draw unwinds the stack.
  void Finish() { Flush(); }

  void Aim(const Affine& transform, Color tint, bool greyed);
  void SetClip(std::optional<Rect> clip);

  /// Pixels for each unit, in coarse steps while something is scaled, so that glyphs can be reused.
  float detail() const;
  /// Whether units lie square on the pixel grid; corners are then rounded to it.
  bool crisp() const { return crisp_; }
  const Affine& transform() const { return transform_; }

  /// Leaves out what the picture shows nothing of, where that is worth it.
  void Quad(const Texture& texture, Rect area, Rect part, Color color);
  void Triangles(const Texture& texture, std::span<const Corner> corners, Color color);

 private:
  void Flush();
  void Use(const Texture& texture);
  Color Shaded(Color color) const;
  /// On the canvas.
  Vec2 Placed(Vec2 position) const;
  void Add(Vec2 position, Vec2 uv, Color color);
  bool Trims(const Texture::Coverage& coverage, Rect part,
             const std::array<Vec2, 4>& corners) const;

  Canvas2D& target_;
  float detail_;
  bool onScreen_;
  Affine transform_;
  Color tint_;
  bool greyed_ = false;
  bool crisp_ = false;
  Texture texture_;
  std::vector<Canvas2D::Vertex> batch_;
};

}  // namespace engine::ui
