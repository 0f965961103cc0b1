/*
 * Turns surface functions into lit pictures and supplies the patterns and brushes that the recipes
 * share. Embossed samples a function over the whole picture before it lights any pixel, as the
 * slopes need finished neighbours. Courses and Grit are meant to be called from such functions,
 * while DrawLeaf and PasteInAtlas write into an existing image.
 */
#include "bake/textures/Painting.h"

namespace bake {

Image Embossed(const std::function<Relief(Vec2)>& surface, int size) {
  // The alpha channel carries the height until the light has been worked out.
  const Image raw(size, size, [&](Vec2 uv) {
    const Relief point = surface(uv);
    return point.color.WithAlpha(point.height);
  });
  Image lit(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Ground that rises downwards or to the right faces the light and brightens: a slope of 1
      // gives a factor of 1.2. At the borders this reads coordinates -1 and `size`, which At must
      // accept.
      const float slope = raw.At(x, y + 1).a - raw.At(x, y - 1).a +
                          0.5f * (raw.At(x + 1, y).a - raw.At(x - 1, y).a);
      lit.At(x, y) = raw.At(x, y).Scaled(1.0f + Clamp(slope * 0.2f, -0.4f, 0.25f)).WithAlpha(1.0f);
    }
  }
  return lit;
}

Brick Courses(Vec2 uv, int across, int down, float stagger) {
  const int row = static_cast<int>(Fraction(uv.y) * down);
  const float along = Fraction(uv.x + row * stagger / across) * across;
  const Vec2 inside{Fraction(along), Fraction(uv.y * down)};
  const Vec2 gap = glm::min(inside, 1.0f - inside);
  // gap.x is in brick widths; down / across converts it to heights. With 4 across and 8 down, 0.25
  // of a width is 0.5 of a height.
  return {inside, std::min(gap.x * down / across, gap.y), Hash(static_cast<int>(along), row, 5)};
}

float Grit(Vec2 uv, int seed) {
  const Vec2 pixel = uv * static_cast<float>(kTextureSize);
  return Hash(static_cast<int>(pixel.x), static_cast<int>(pixel.y), seed) * 2.0f - 1.0f;
}

Color Grey(float level) { return {level, level, level}; }
Vec2 Heading(float degrees) { return {Sin(degrees), -Cos(degrees)}; }

Vec2 AnyPixel(RandomStream& random, const Image& image) {
  // Braces fix the order of the two draws; parentheses would leave it to the compiler.
  return Vec2{random.Range(0, image.width()), random.Range(0, image.height())};
}

void DrawLeaf(Image& image, Vec2 stalk, Vec2 tip, float halfWidth, Color color) {
  const Vec2 along = tip - stalk;
  const Vec2 side = Normalized(Vec2(-along.y, along.x));
  const Vec2 low = glm::min(stalk, tip) - halfWidth;
  const Vec2 high = glm::max(stalk, tip) + halfWidth;
  for (int y = static_cast<int>(low.y); y <= high.y; ++y) {
    for (int x = static_cast<int>(low.x); x <= high.x; ++x) {
      const Vec2 offset = Vec2(x, y) - stalk;
      const float t = Dot(offset, along) / SqrLength(along);
      // Keeps negative t out of the power below. `stalk` and `tip` must differ, or t divides by
      // zero.
      if (t <= 0.0f || t >= 1.0f) continue;
      const float across = Dot(offset, side);
      // Widest at t = 0.4, with an edge one pixel soft.
      const float cover = Clamp01(halfWidth * Sin(180.0f * std::pow(t, 0.75f)) - std::abs(across));
      const float light = (across > 0.0f ? 0.88f : 1.04f) * (0.86f + 0.26f * t);
      if (cover > 0.0f) image.Blend(x, y, color.Scaled(light).WithAlpha(cover * color.a));
    }
  }
}

void PasteInAtlas(Image& atlas, int index, const Image& picture) {
  const int size = picture.width();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      atlas.At(index % 4 * size + x, index / 4 * size + y) = picture.At(x, y);
    }
  }
}

}  // namespace bake
