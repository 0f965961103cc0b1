/*
 * Draws figures into an image by turning the distance at each pixel's centre into coverage and
 * blending the ink with it. Later fills lie over earlier ones.
 */
#include "bake/paint/Painter.h"

namespace bake::paint {

Ink Gradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  return Ink([=](Vec2 p) {
    return Lerp(fromColor, toColor, Dot(p - from, to - from) / SqrLength(to - from));
  });
}

Painter& Painter::Fill(const Figure& figure, const Ink& ink, float blur) {
  for (int y = 0; y < image_.height(); ++y) {
    for (int x = 0; x < image_.width(); ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) * unit_;
      const float distance = figure.distance(point);
      const float cover =
          blur > 0.0f ? Ramp(blur, -blur, distance) : Clamp01(0.5f - distance / unit_);
      if (cover > 0.0f) {
        const Color color = ink.at(point);
        image_.Blend(x, y, color.WithAlpha(color.a * cover));
      } else {
        // Nothing of the figure can be nearer than its distance, so that stretch is skipped.
        x += static_cast<int>(Clamp((distance - blur) / unit_ - 2.0f, 0.0f, 64.0f));
      }
    }
  }
  return *this;
}

Painter& Painter::Wash(const Ink& ink) {
  return Fill({[](Vec2) { return -kInfinity; }}, ink);
}

}  // namespace bake::paint
