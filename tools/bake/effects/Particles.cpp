/*
 * Shades the particle sprites and the explosion's sheet of frames. Smoke and Blast are built on
 * Billows, a height field, and on Relief, which lights it by its slope. Flipbook lays sixteen ages
 * of Blast out in one picture, while the Fireball sprite is a single early age of it. The rest are
 * shapes made from noise, ramps and specks.
 */
#include "bake/effects/Sprites.h"

namespace bake::effects {
namespace {

constexpr int kFlipbookSide = 4;

/// The height of a heap of round billows; zero outside it.
float Billows(Vec2 p, float spread) {
  // Bends the round outlines; separate seeds for x and y keep the shift from running along one
  // diagonal.
  p += Vec2(Fractal(p * 4.0f, 3, 1), Fractal(p * 4.0f, 3, 2)) * 0.07f;
  float height = 0.0f;
  for (int i = 0; i < 18; ++i) {
    // The square root spreads the domes evenly over the area, and turns of 137.5 degrees keep them
    // from lining up.
    const float out = std::sqrt(i / 18.0f), radius = Lerp(0.46f, 0.26f, out) + 0.08f * Hash(i);
    const Vec2 offset = p - Vec2(Cos(i * 137.5f), Sin(i * 137.5f)) * out * spread;
    // The squared height of a sphere at this point; negative means outside it.
    const float dome = radius * radius - SqrLength(offset);
    if (dome > 0.0f) height = std::max(height, std::sqrt(dome) * (1.5f - 0.5f * out));
  }
  return height;
}

/// Light from the top left.
float Relief(Vec2 p, float spread) {
  // The offset goes to both x and y, so this is the slope along the diagonal: positive where the
  // heap rises towards the lower right and so faces the light.
  return Clamp(3.0f * (Billows(p + 0.04f, spread) - Billows(p - 0.04f, spread)), -0.6f, 0.6f);
}

Color Smoke(Vec2 p) {
  const float alpha = Ramp(0.0f, 0.5f, Billows(p, 0.56f)) * Ramp(1.0f, 0.35f, Length(p));
  return colors::kWhite.Scaled(0.84f + 0.2f * Relief(p, 0.56f))
      .WithAlpha(alpha * (0.9f + 0.3f * Fractal(p * 3.0f, 3)));
}

Color Dust(Vec2 p) {
  const float cloud = Ramp(0.95f, 0.0f, Length(p) + 0.3f * Fractal(p * 2.4f, 4));
  return colors::kWhite.Scaled(0.92f + 0.1f * Noise(p * 7.0f))
      .WithAlpha(0.85f * cloud + 0.4f * Specks(p, 30, 0.2f, 0.85f, 0.025f));
}

/// A blast as it swells and cools to smoke; `age` runs from 0 to 1.
Color Blast(Vec2 p, float age) {
  const float spread = Lerp(0.42f, 0.58f, age);
  // Growth is fast at first and ends at half the age: the scale is 0.6 at age 0, 0.86 at 0.125 and
  // 1.12 from 0.5 on.
  p /= Lerp(0.6f, 1.12f, std::sqrt(Clamp01(age * 2.0f)));
  const float height = Billows(p, spread), relief = Relief(p, spread);
  // Age is the third coordinate, so the swirls change gradually from frame to frame.
  const float swirl = Fractal(Vec3(p * 3.5f, age * 1.5f), 3);
  // With no swirl or relief, a height of 0.5 gives 0.95 at age 0 and 0.225 at age 0.5.
  const float heat = 0.4f + 1.1f * height + 0.35f * swirl - 0.2f * relief - 1.45f * age;
  const Color flame = Flame(heat);
  // The flame's own alpha is the weight, so cooled parts show the grey smoke beneath.
  const Color color = Lerp(Color::Hex(0x4A443E).Scaled(1.0f + 0.6f * relief), flame, flame.a);
  return color.WithAlpha(Ramp(0.0f, 0.25f + 0.4f * age, height) *
                         Ramp(1.08f, 0.55f, age + 0.2f * swirl * age));
}

Image Flipbook() {
  return Image(512, 512,
               [](Vec2 uv) {
                 const Vec2 cell = uv * static_cast<float>(kFlipbookSide);
                 // Frames run left to right, then down. At uv (0.6, 0.3) the cell is (2.4, 1.2),
                 // so this is frame 6 and its age 6/15 = 0.4. The last frame has age 1.
                 const float frame = std::floor(cell.y) * kFlipbookSide + std::floor(cell.x);
                 return Blast(Vec2(Fraction(cell.x), Fraction(cell.y)) * 2.1f - 1.05f,
                              frame / (kFlipbookSide * kFlipbookSide - 1));
               })
      .Bleed();
}

Color Debris(Vec2 p) {
  const Cell cell = TileCells(p * 0.5f + 0.5f, 4, 4, 3);
  // Tests the centre of the shard, not the point, so shards are kept or dropped whole.
  const bool kept = Length(p - cell.offset * 0.5f) < 0.66f;
  return colors::kWhite
      .Scaled(0.6f + 0.25f * cell.id + (cell.offset.x + cell.offset.y < 0.0f ? 0.15f : -0.1f))
      .WithAlpha(kept ? Ramp(0.2f, 0.26f, cell.edge) * Ramp(0.5f, 0.45f, cell.centre) : 0.0f);
}

Color Blood(Vec2 p) {
  const float burst =
      Ramp(0.55f + 0.4f * Spokes(p, 4.0f), 0.1f, Length(p) + 0.15f * Fractal(p * 6.0f, 2));
  return Color::Hex(0x8E1410)
      .Scaled(1.0f + 0.3f * Noise(p * 5.0f))
      .WithAlpha(burst + Specks(p, 36, 0.3f, 0.88f, 0.05f));
}

Color Splash(Vec2 p) {
  // Measured from a foot near the bottom edge; stretching x narrows the splash.
  const Vec2 fromFoot = (p - Vec2(0.0f, 0.9f)) * Vec2(1.8f, 1.0f);
  // The ramp is full straight up and 0 sideways and below, so the jets only go upwards.
  const float reach =
      (1.25f + 0.6f * Spokes(fromFoot, 9.0f)) * Ramp(0.45f, 1.0f, -Normalized(fromFoot).y);
  const float jets =
      Ramp(reach, reach * 0.3f, Length(fromFoot)) * (0.75f + 0.4f * Noise(p * 12.0f));
  return Color::Hex(0xE4F2F6,
                    jets + 0.8f * Specks({p.x * 1.3f, p.y + 0.1f}, 30, 0.2f, 0.8f, 0.04f));
}

Color Ring(Vec2 p) {
  const float r = Length(p);
  return colors::kWhite.WithAlpha(Ramp(0.9f, 0.83f, r) * std::pow(Ramp(0.4f, 0.86f, r), 3.0f) *
                                  (0.85f + 0.3f * Spokes(p, 5.0f)));
}

Color Rain(Vec2 p) {
  return Color::Hex(0xDCE8F4, Ramp(0.7f, 0.0f, std::abs(p.x)) * Ramp(-1.0f, 0.7f, p.y));
}

const Recipe kRecipes[] = {
    Sprite("Smoke", 128, 128, Smoke),
    Sprite("Dust", 128, 128, Dust),
    Sprite("Fireball", 128, 128, [](Vec2 p) { return Blast(p * 0.9f, 0.22f); }),
    Sprite("Debris", 64, 64, Debris),
    Sprite("Blood", 128, 128, Blood),
    Sprite("Splash", 128, 128, Splash),
    Sprite("Ring", 128, 128, Ring),
    Sprite("Rain", 16, 128, Rain),
    Recipe("Effects/Explosion", [] { Flipbook().Save("Effects/Explosion"); })};

}  // namespace
}  // namespace bake::effects
