/*
 * Paints the backdrops of pictures, either pixel by pixel or with shapes drawn by a Pen. A caller
 * takes a layer from Picture, paints it from back to front, and asks for the next, which saves the
 * one before. Image rows count downwards while a pen's y points up, so adding to a pixel's y sinks
 * a motif into the ground. Chance comes from seeds, or from a place or count used as one, so a
 * scene is the same each time it is painted.
 */
#include "bake/story/Landscape.h"

#include "bake/kit/Noise.h"

namespace bake::story {
namespace {

/// Lays the colour that `shade` gives each pixel over it.
void Wash(Image& image, const std::function<Color(Vec2 pixel)>& shade) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Color color = shade(Vec2(x, y));
      if (color.a > 0.0f) image.Blend(x, y, color);
    }
  }
}

void Flower(const Pen& pen, Color petals) {
  // Five petals, the upper ones lighter: the one at 72 degrees keeps 0.995 of the colour, the one
  // at 288 degrees 0.805. The heart takes the pen's own colour.
  for (int angle = 0; angle < 360; angle += 72) {
    pen.Tinted(petals.Scaled(0.9f + 0.1f * Sin(angle)))
        .Ellipse(Heading(angle) * Vec2{0.6f, 0.4f}, 0.62f, 0.5f);
  }
  pen.Disc({0.0f, 0.05f}, 0.24f);
}

}  // namespace

Image& Picture::NextLayer(std::string name) {
  // An empty name means that no layer is open, so the first call saves nothing and `Finish` leaves
  // nothing open. A layer must have a name, or it is dropped.
  if (!layerName_.empty()) {
    Wash(still_, [this](Vec2 p) { return layer_.At(p.x, p.y); });
    layer_.Bleed().Save("Story/" + name_ + "/" + layerName_);
  }
  layerName_ = std::move(name);
  // The same member is used again, so a reference from an earlier call now shows the new, clear
  // layer.
  return layer_ = Image(kWidth, kHeight);
}

void Picture::FinishWithStill() {
  // Must come first, as it adds the last layer to the still.
  Finish();
  still_.Save("Story/Stills/" + name_);
}

void Sky::Paint(Image& image) const {
  Wash(image, [&](Vec2 p) {
    // The middle colour lies at y = 230 and the horizon's at 420; y = 325 is half of each.
    return p.y < 230 ? Lerp(zenith, middle, p.y / 230) : Lerp(middle, horizon, (p.y - 230) / 190);
  });
  RandomStream random(seed);
  for (int i = 0; i < stars; ++i) {
    // The braces fix the order of the two random calls, and so the pattern of stars. They fade
    // towards the horizon and have half their light at y = 190.
    const Vec2 place{random.Range(0.0f, 1.0f) * kWidth, random.Range(0.0f, 380.0f)};
    Pen{image, place, 1.0f, light.WithAlpha(1.0f - place.y / 380)}.Disc({},
                                                                        random.Range(0.5f, 1.5f));
  }
  // The pen's unit is the sun's radius, so the glow of 13 reaches 598 pixels at the default size.
  const Pen pen{image, sun, sunRadius, light};
  pen.Tinted(light.WithAlpha(0.6f)).Glow({}, 13.0f);
  pen.Glow({}, 3.5f);
  pen.Disc({}, 1.0f);
  // Long flat banks with crisp edges, lit where they are near the sun.
  Wash(image, [&](Vec2 p) {
    // The noise is stretched ten times as wide as high, and the second term thins the clouds
    // towards the horizon.
    const float body = Fractal(p / Vec2{520.0f, 52.0f}, 4, seed) - 0.3f * Ramp(200, 420, p.y);
    // Two narrow steps make the edges crisp: a cover of 0.3 for the thin parts and 0.65 for the
    // thick ones.
    const float cover = 0.3f * Ramp(0.12f, 0.135f, body) + 0.35f * Ramp(0.26f, 0.275f, body);
    return Lerp(cloud, light, 0.8f * Ramp(520, 0, Distance(p, sun))).WithAlpha(cover);
  });
}

Vec2 Ridge::At(float x) const {
  const Vec2 along{x / wavelength, 0.37f};
  // Where the noise crosses zero, its absolute value has a sharp corner, which becomes a peak.
  const float peaks =
      0.6f - 2.0f * std::abs(Noise(along, seed)) + 0.3f * Fractal(along * 4.0f, 4, seed);
  // Relief is subtracted because a smaller y is higher. The slope turns about the middle of the
  // picture: 0.1 lowers the right edge by 84 pixels.
  return {
      x, level + slope * (x - kWidth * 0.5f) - relief * Lerp(Noise(along, seed), peaks, roughness)};
}

void Ridge::Paint(Image& image, Color crest, Color mist, float depth) const {
  for (int x = 0; x < kWidth; ++x) {
    const float top = At(x).y;
    for (int y = std::max(FloorToInt(top), 0); y < kHeight; ++y) {
      // Mist is measured mostly from a fixed height and only 0.3 from the crest, so it lies nearly
      // flat across the hills.
      const float below = y - Lerp(top, level - relief * 0.5f, 0.7f);
      // The first row is covered in part, which smooths the crest: with the top at 100.25, row 100
      // gets an alpha of 0.75 and the rows below get 1.
      image.Blend(x, y, Lerp(crest, mist, Ramp(0, depth, below)).WithAlpha(Clamp01(y + 1 - top)));
    }
  }
}

void Ridge::Scatter(Image& image, float from, float to, float spacing, float scale, Color color,
                    const std::function<void(const Pen&)>& draw) const {
  // Mixing in `from` gives separate stretches of one ridge their own pattern.
  RandomStream random(seed + RoundToInt(std::abs(from)));
  for (float x = from; x < to; x += spacing * random.Range(0.5f, 1.5f)) {
    const float mirror = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
    draw({image, At(x) + Vec2{0.0f, 3.0f}, mirror * scale * random.Range(0.7f, 1.25f), color});
  }
}

void Ridge::Grass(Image& image, float height, Color color, Color petals) const {
  RandomStream random(seed);
  for (float x = -20.0f; x < kWidth + 20.0f; x += random.Range(0.5f, 4.0f)) {
    const float tuft = 0.8f + 0.5f * Noise(Vec2{x / 90.0f, 0.5f}, seed);
    const Pen pen{image, At(x) + Vec2{0.0f, 8.0f}, height * tuft * random.Range(0.4f, 1.0f), color};
    const float lean = random.Range(-0.35f, 0.55f);
    pen.Blade({}, {lean * 0.1f, 0.65f}, {lean, 1.0f}, 0.024f);
    // Of a hundred values, 0 to 6 give a flower, 7 to 10 a seed head and the rest a bare blade.
    // With clear petals, 0 to 6 give seed heads too.
    const int rarity = random.Range(0, 100);
    if (rarity >= 11) continue;
    const Vec2 head{lean * 0.6f, 1.45f};
    pen.Blade({}, {0.0f, 0.9f}, head * 1.04f, 0.016f);
    if (rarity < 7 && petals.a > 0.0f) {
      Flower(pen.At(head, 0.13f, -lean * 50.0f), petals);
    } else {
      pen.Blade(head * 0.92f, head * 1.1f, head * 1.2f + Vec2{lean * 0.1f, 0.0f}, 0.035f);
    }
  }
}

void Smoke(Image& image, Vec2 foot, float height, float lean, Color low, Color high) {
  RandomStream random(RoundToInt(foot.x));
  // Runs from the top down, so that the denser puffs near the foot cover the thin ones above.
  for (float t = 1.0f; t > 0.0f; t -= 0.004f) {
    const float width = height * Lerp(0.02f, 0.15f, t);
    const Vec2 centre = Vec2{lean * t * t, height * t} + random.InsideUnitCircle() * width;
    const Color color = Lerp(low, high, t * 3.0f);
    Pen{image, foot, 1.0f, color.WithAlpha(color.a * Lerp(0.4f, 0.05f, t))}.Disc(
        centre, width * random.Range(0.4f, 0.9f));
  }
}

void Beam(Image& image, Vec2 lamp, Vec2 target, float spread, Color color) {
  const Vec2 axis = Normalized(target - lamp);
  Wash(image, [&](Vec2 p) {
    const float along = Dot(p - lamp, axis);
    // The half-width starts at 4 pixels: with a spread of 0.1 it is 34 after 300 pixels.
    const float edge = 4.0f + along * spread;
    if (along <= 0.0f) return colors::kClear;
    const float inside = Ramp(edge, edge * 0.75f, Distance(p, lamp + axis * along));
    // The light fades along the way and ends at 1.4 times the distance to the target.
    return color.WithAlpha(color.a * inside * Ramp(1.4f * Distance(lamp, target), 0, along));
  });
  Pen{image, lamp, 1.0f, color.WithAlpha(1.0f)}.Glow({}, 50.0f);
}

void Water(Image& image, int level, Color shallow, Color deep, float sunX, Color glitter) {
  for (int y = level; y < kHeight; ++y) {
    const float depth = InverseLerp(level, kHeight, y);
    for (int x = 0; x < kWidth; ++x) {
      const float ripple = Noise(Vec2{x / 50.0f, y / 2.2f}, 5);
      const int source = std::clamp(x + RoundToInt(ripple * Lerp(4, 40, depth)), 0, kWidth - 1);
      // Row `level` mirrors the row just above it, and ten rows further down mirrors ten further
      // up. Rows above `level` are never written, so the mirror never reads its own water. The
      // last row needs a `level` of at least 350.
      const Color above = image.At(source, 2 * level - y - 1);
      const float path = Ramp(Lerp(70, 260, depth), 0, std::abs(x - sunX));
      const Color lit =
          Lerp(Lerp(shallow, deep, depth), glitter, path * Ramp(0.05f, 0.25f, ripple));
      // Replaces the pixel instead of blending. Where the layer above is clear, the plain water
      // colour remains.
      image.At(x, y) = Lerp(lit, above.WithAlpha(1.0f), above.a * Lerp(0.7f, 0.1f, depth));
    }
  }
}

void Birds(Image& image, Vec2 centre, int count, Color color) {
  // Two flocks of the same count fly in the same formation.
  RandomStream random(count);
  for (int i = 0; i < count; ++i) {
    const Vec2 place = centre + random.InsideUnitCircle() * Vec2{190.0f, 60.0f};
    const Pen pen{image, place, random.Range(7.0f, 15.0f), color, random.Range(-18.0f, 18.0f)};
    const float beat = random.Range(-0.1f, 0.6f);
    for (const float side : {-1.0f, 1.0f}) pen.Blade({}, {side * 0.4f, 0.6f}, {side, beat}, 0.11f);
    pen.Disc({}, 0.14f);
  }
}

}  // namespace bake::story
