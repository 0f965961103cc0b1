#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A picture that faces the camera: a flash, a glow, a marker.
class Billboard final : public Renderer {
 public:
  Billboard() = default;
  Billboard(Texture picture, float side, Shading look = Shading::Unlit)
      : texture(std::move(picture)), size(side, side), shading(look) {}

  /// When empty, a soft round spot.
  Texture texture;
  Vec2 size{1.0f, 1.0f};  ///< Times the object's scale.
  Color color;
  Shading shading = Shading::Unlit;
  float roll = 0.0f;
  /// Turns about the vertical only.
  bool upright = false;
  /// Hidden by nothing.
  bool onTop = false;

  void Submit(DrawList& list) override;
};

/// A flat mark on a surface: a bullet hole, a scorch. Its object's y is the surface's normal, and
/// the top of the picture points along its z. It never flickers against the surface.
class Decal final : public Renderer {
 public:
  Decal() = default;
  Decal(Texture picture, float side) : texture(std::move(picture)), size(side, side) {}

  /// When empty, a soft round spot.
  Texture texture;
  Vec2 size{1.0f, 1.0f};  ///< Times the object's scale.
  Color color;
  Shading shading = Shading::Lit;

  void Submit(DrawList& list) override;
};

}  // namespace engine
