#pragma once

#include "bake/kit/Image.h"

namespace bake::story {

/// Draws flat, smooth-edged shapes in a motif's own units, with y up from its origin.
struct Pen {
  Image& image;
  Vec2 origin;  ///< In pixels from the top left.
  float scale;  ///< Pixels for each unit. Negative mirrors the motif left to right.
  Color color;
  float tilt = 0.0f;  ///< Degrees, anticlockwise.

  Pen Tinted(Color tint) const { return {image, origin, scale, tint, tilt}; }
  /// A pen for a part of the motif.
  Pen At(Vec2 point, float size = 1.0f, float turn = 0.0f) const {
    return {image, ToPixels(point), scale * size, color, tilt + turn};
  }
  Vec2 ToPixels(Vec2 point) const;

  void Polygon(const std::vector<Vec2>& corners) const;
  void Box(float left, float bottom, float right, float top) const;
  void Ellipse(Vec2 centre, float halfWidth, float halfHeight) const;
  void Disc(Vec2 centre, float radius) const { Ellipse(centre, radius, radius); }
  /// With round ends.
  void Limb(Vec2 from, Vec2 to, float fromRadius, float toRadius) const;
  void Line(const std::vector<Vec2>& points, float radius) const;
  /// A leaf or a blade of grass, bent towards `bend`.
  void Blade(Vec2 root, Vec2 bend, Vec2 tip, float halfWidth) const;
  /// Two rails with braces between them.
  void Lattice(Vec2 from, Vec2 to, float fromHalfWidth, float toHalfWidth, int bays,
               float radius) const;
  /// Light that fades out to nothing at `radius`.
  void Glow(Vec2 centre, float radius) const;
};

/// The point at that angle on the unit circle.
inline Vec2 Heading(float degrees) { return {Cos(degrees), Sin(degrees)}; }

}  // namespace bake::story
