#pragma once

#include "bake/kit/Image.h"
#include "bake/paint/Figure.h"

namespace bake::paint {

/// A colour for each point.
struct Ink {
  Ink(Color flat) : at([flat](Vec2) { return flat; }) {}
  explicit Ink(std::function<Color(Vec2)> shade) : at(std::move(shade)) {}

  std::function<Color(Vec2)> at;
};

Ink Gradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);
/// From the height `top` down to `bottom`.
inline Ink Downwards(float top, Color topColor, float bottom, Color bottomColor) {
  return Gradient({0.0f, top}, topColor, {0.0f, bottom}, bottomColor);
}

/// Lays anti-aliased figures over each other on a clear picture.
class Painter {
 public:
  /// Figures are given in units, of which there are `unitsAcross` from left to right.
  Painter(int width, int height, float unitsAcross = 100.0f)
      : image_(width, height), unit_(unitsAcross / width) {}

  /// `blur` widens the edge, in units, for shadows and glows.
  Painter& Fill(const Figure& figure, const Ink& ink, float blur = 0.0f);
  Painter& Wash(const Ink& ink);
  void Save(const std::string& path) { image_.Bleed().Save(path); }

 private:
  Image image_;
  float unit_;
};

}  // namespace bake::paint
