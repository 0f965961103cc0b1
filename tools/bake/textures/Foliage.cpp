/*
 * Paints plant cut-outs into a four by two atlas of 256-pixel cells, and a separate tile of dense
 * foliage. The plant functions each return one cell, and kFoliage pastes them by their place in an
 * array, so the array's order decides where a plant lies. Grass, Spray, Vines and Flowers draw in
 * turn from one random stream; an extra draw in one, or a change of order, alters those that
 * follow. kLeaves has a stream of its own and paints straight onto a full-size image.
 */
#include "bake/textures/Painting.h"

namespace bake {
namespace {

constexpr int kCell = 256;
// Near the bottom of the cell: y grows downwards, so plants rise by subtracting from it.
constexpr Vec2 kRoot{128.0f, 250.0f};
constexpr Color kDeepGreen = Color::Hex(0x355E34);
constexpr Color kFreshGreen = Color::Hex(0x80A448);

Color Green(float freshness) { return Lerp(kDeepGreen, kFreshGreen, freshness); }

/// Leaflets in pairs up a stalk; `reach` gives their length from the root (0) to the tip (1).
Image Frond(int pairs, float angle, float halfWidth, const std::function<float(float)>& reach) {
  Image image(kCell, kCell);
  for (int i = 0; i < pairs; ++i) {
    const float t = (i + 0.5f) / pairs;
    const Vec2 at = kRoot - Vec2(0.0f, 14.0f + t * 200.0f);
    for (const float side : {-1.0f, 1.0f}) {
      // Leaflets leave the stalk at nearly the full angle near the root and close up towards the
      // tip: 78 degrees would shrink to 78 * 0.25 = 19.5 at t = 1.
      const Vec2 tip = at + Heading(side * angle * (1.0f - 0.75f * t * t * t)) * reach(t);
      DrawLeaf(image, at, tip, halfWidth, Green(0.25f + 0.5f * t + 0.25f * Hash(i, side > 0)));
    }
  }
  // Painted last, so that the stalk covers the inner ends of the leaflets.
  image.Stroke(kRoot, {kRoot.x, 24.0f}, 3.5f, 1.5f, Color::Hex(0x9CAC54));
  return image;
}

Image Banana() {
  return Image(kCell, kCell, [](Vec2 uv) {
    const float across = std::abs(uv.x - 0.5f) * 2.0f;
    const float t = InverseLerp(0.88f, 0.02f, uv.y);
    // Numbers the strips between veins, slanted by `across`. The offsets 10 and 50 give the halves
    // different numbers, so they tear in different places, and keep the value positive for the
    // cast below.
    const float vein = (t - across * 0.14f) * 30.0f + (uv.x > 0.5f ? 50.0f : 10.0f);
    // About a fifth of the strips tear. The gap opens at across = 0.3 and widens outwards: at 0.8
    // it takes half the strip.
    const bool torn = Hash(static_cast<int>(vein)) < 0.2f && Fraction(vein) < (across - 0.3f);
    // Tested before the outline, so the midrib survives where the blade narrows to nothing.
    if (across < 0.07f * uv.y + 0.01f && uv.y > 0.04f) return Color::Hex(0xB4C46C);
    if (torn || across > 0.94f * std::pow(std::abs(Sin(t * 180.0f)), 0.55f)) return colors::kClear;
    return Green(0.45f + 0.35f * across + (uv.x > 0.5f ? 0.15f : 0.0f) +
                 0.07f * Sin(vein * 360.0f));
  });
}

Image Grass(RandomStream& random, int blades) {
  Image image(kCell, kCell);
  for (int i = 0; i < blades; ++i) {
    const float lean = random.Range(-1.0f, 1.0f);
    const Vec2 root = kRoot + Vec2(lean * 60.0f, 0.0f);
    // One `lean` steers the whole blade: outer blades stand up to 30% shorter and bend further
    // outwards.
    const float height = random.Range(110.0f, 235.0f) * (1.0f - 0.3f * lean * lean);
    const Vec2 knee = root + Vec2(lean * 14.0f, -height * 0.55f);
    const Color color = Lerp(Green(0.35f), Color::Hex(0x98A450), random.Range(0.0f, 1.0f));
    image.Stroke(root, knee, 4.0f, 3.5f, color.Scaled(0.85f));
    image.Stroke(knee, knee + Vec2(lean * 30.0f + random.Range(-18.0f, 18.0f), -height * 0.45f),
                 3.5f, 0.5f, color);
  }
  return image;
}

Image Flowers(RandomStream& random) {
  Image image = Grass(random, 22);
  for (int i = 0; i < 7; ++i) {
    const Vec2 head = Vec2(128.0f, 95.0f) + random.InsideUnitCircle() * Vec2(95.0f, 60.0f);
    image.Stroke(kRoot, head, 2.0f, 2.0f, Green(0.4f));
    for (int petal = 0; petal < 5; ++petal) {
      DrawLeaf(image, head, head + Heading(petal * 72.0f + i * 20.0f) * 20.0f, 8.0f,
               Color::Hex(i % 3 ? 0xF07A3C : 0xF8D460));
    }
  }
  return image;
}

Image Spray(RandomStream& random) {
  Image image(kCell, kCell);
  for (int i = 0; i < 150; ++i) {
    const Vec2 out = random.InsideUnitCircle();
    const Vec2 at = Vec2(128.0f, 134.0f) + out * 82.0f;
    const Vec2 way = Normalized(out + random.InsideUnitCircle() * 0.6f);
    // Tips stay within 82 + 38 = 120 pixels of the centre, inside the cell. Later leaves lie on
    // top and tend to be fresher.
    DrawLeaf(image, at, at + way * 38.0f, 11.0f, Green(i / 260.0f + random.Range(0.0f, 0.45f)));
  }
  return image;
}

Image Vines(RandomStream& random) {
  Image image(kCell, kCell);
  for (int strand = 0; strand < 5; ++strand) {
    Vec2 at{40.0f + strand * 44.0f, 240.0f};
    for (int i = random.Range(9, 19); i > 0; --i) {
      const Vec2 next = at + Vec2(random.Range(-4.0f, 4.0f), -12.0f);
      image.Stroke(at, next, 2.2f, 2.2f, Color::Hex(0x55602F));
      DrawLeaf(image, at, at + Heading(i % 2 ? 60.0f : -60.0f) * 22.0f, 6.5f,
               Green(random.Range(0.1f, 0.8f)));
      at = next;
    }
  }
  return image;
}

const Recipe kFoliage("Textures/Foliage", [] {
  RandomStream random(8);
  const auto needles = [](Vec2, Color old) { return old * Color{0.62f, 0.74f, 0.95f}; };
  // A braced list is evaluated from left to right, which fixes the order of the draws from
  // `random`.
  const Image pictures[] = {
      Frond(17, 78.0f, 7.5f, [](float t) { return 24.0f + 96.0f * Sin(35.0f + 145.0f * t); }),
      Frond(24, 58.0f, 5.5f, [](float t) { return 26.0f + 108.0f * Sin(45.0f + 135.0f * t); }),
      Banana(),
      Grass(random, 46),
      Spray(random),
      Vines(random),
      Frond(30, 62.0f, 6.0f, [](float t) { return 130.0f - 105.0f * t; }).Apply(needles),
      Flowers(random)};
  Image atlas(kCell * 4, kCell * 2);
  int index = 0;
  for (const Image& picture : pictures) PasteInAtlas(atlas, index++, picture);
  atlas.Bleed().Save("Textures/Foliage");
});

const Recipe kLeaves("Textures/Leaves", [] {
  RandomStream random(9);
  Image image(kTextureSize, kTextureSize, kDeepGreen.Scaled(0.8f));
  for (int clump = 0; clump < 330; ++clump) {
    const Vec2 centre = AnyPixel(random, image);
    const float freshness = clump / 700.0f + random.Range(0.0f, 0.3f);
    for (int i = 0; i < 9; ++i) {
      // Headings from 60 to 300 degrees pass through straight down, so no leaf points up.
      const Vec2 way = Heading(random.Range(60.0f, 300.0f));
      const Vec2 at = centre + way * random.Range(0.0f, 16.0f);
      // The shadow goes first, four pixels lower and slightly larger than its leaf, so a dark rim
      // shows beneath.
      DrawLeaf(image, at + Vec2(0, 4), at + way * 30.0f + Vec2(0, 4), 9.0f,
               {0.1f, 0.2f, 0.12f, 0.3f});
      DrawLeaf(image, at, at + way * 28.0f, 8.0f, Green(freshness + random.Range(0.0f, 0.2f)));
    }
  }
  image.Save("Textures/Leaves");
});

}  // namespace
}  // namespace bake
