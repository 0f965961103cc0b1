/*
 * Shades the marks left on surfaces, and the view through a sight. Dirt, Stone, Metal and Wood
 * share Crater and differ mainly in rim shape and colour. Most recipes go through Sprite, which
 * maps the picture to -1..1 and fades its border; Scope is saved directly, so it takes coordinates
 * from 0 to 1 and stays black to the edge.
 */
#include "bake/effects/Sprites.h"

// What shots, blades and blasts leave on surfaces.
namespace bake::effects {
namespace {

constexpr Color kPit = Color::Hex(0x0E0C0A);

/// A dark hole in a rim of broken surface, whose lower side catches the light.
Color Crater(Vec2 p, float hole, float rim, Color broken) {
  const float r = Length(p);
  const Color lit = broken.Scaled(0.85f + 0.25f * Normalized(p).y + 0.25f * Noise(p * 9.0f));
  const float soot = 0.4f * Ramp(0.95f, 0.2f, r);
  const float cover = Ramp(rim + 0.04f, rim - 0.04f, r);
  // Beyond the rim cover is 0, which leaves the pit's colour with only the soot, at most 0.4, as
  // alpha.
  return Lerp(kPit, lit, cover * Ramp(hole - 0.05f, hole + 0.1f, r))
      .WithAlpha(std::max(cover * 0.95f, soot));
}

float Cracks(Vec2 p, float frequency) {
  // Spokes depends on direction alone, so its zeros are rays from the centre. Multiplying by the
  // length keeps those lines from widening outwards.
  return Ramp(0.035f, 0.0f, std::abs(Spokes(p, frequency, 5)) * Length(p)) *
         Ramp(0.9f, 0.4f, Length(p));
}

Color Dirt(Vec2 p) {
  const Color crater = Crater(p, 0.22f, 0.45f + 0.25f * Fractal(p * 4.0f, 3), Color::Hex(0x3E3020));
  return Lerp(crater, Color::Hex(0x34281A, 0.85f), Specks(p, 26, 0.45f, 0.85f, 0.06f));
}

Color Stone(Vec2 p) {
  return Lerp(Crater(p, 0.17f, 0.46f + 0.2f * Spokes(p, 2.4f), Color::Hex(0xB0A898)), kPit,
              0.6f * Cracks(p, 1.6f));
}

Color Metal(Vec2 p) {
  return Crater(p, 0.22f, 0.42f + 0.07f * Spokes(p, 4.0f), Color::Hex(0xB8BEC4));
}

Color Wood(Vec2 p) {
  const float splinters =
      std::abs(Normalized(p).y) * (0.22f + 0.4f * Noise(Vec2(p.x * 14.0f, Sign(p.y) * 0.4f)));
  return Crater(p, 0.19f, 0.32f + splinters, Color::Hex(0xD2AE76));
}

Color Glass(Vec2 p) {
  const float r = Length(p);
  const float rings = Ramp(0.025f, 0.0f, std::abs(r - 0.42f - 0.14f * Spokes(p, 2.0f)));
  const Color frost =
      Color::Hex(0xE6F2F6, Cracks(p, 3.4f) + 0.6f * rings + 0.8f * Ramp(0.34f, 0.1f, r));
  // Applied last, so the hole covers frost and cracks alike.
  return Lerp(frost, kPit, Ramp(0.13f, 0.09f, r));
}

Color Blood(Vec2 p) {
  // The low frequency shapes the pool, the high one its fingers.
  const float edge = 0.42f + 0.2f * Spokes(p, 1.6f) + 0.14f * Spokes(p, 6.0f);
  const float cover =
      std::max(Ramp(edge + 0.02f, edge - 0.02f, Length(p)), Specks(p, 24, 0.45f, 0.86f, 0.07f, 2));
  return Color::Hex(0x64100C, 0.9f * cover).Scaled(0.75f + 0.6f * Length(p));
}

Color Slash(Vec2 p) {
  const float across = p.y + 0.5f * p.x - 0.12f * p.x * p.x;
  // Reaches 0 at |x| of about 0.89, which gives the cut pointed ends; further out it is negative
  // and nothing is covered.
  const float width = 0.11f * (0.8f - p.x * p.x) * (1.0f + 0.4f * Noise(p * 9.0f));
  return Lerp(kPit, Color::Hex(0xC8C0B0), Ramp(-0.01f, 0.05f, across))
      .WithAlpha(Ramp(width, width - 0.03f, std::abs(across)));
}

Color Scorch(Vec2 p) {
  const float reach = 0.82f + 0.18f * Spokes(p, 7.0f) + 0.12f * Fractal(p * 5.0f, 3);
  return Color::Hex(0x14110E, 0.92f * Ramp(reach, 0.2f, Length(p)));
}

Color BlobShadow(Vec2 p) { return colors::kBlack.WithAlpha(0.75f * Ramp(0.98f, 0.15f, Length(p))); }

/// A telescopic sight: posts, hairlines and range dots, in a black surround.
Color Scope(Vec2 uv) {
  // One pixel in coordinates from -1 to 1; must agree with the 1024 in Scope's recipe.
  constexpr float kPixel = 2.0f / 1024.0f;
  // Folds the four quadrants into one; along and across then fold the two axes together, so one
  // arm describes all four.
  const Vec2 p{std::abs(uv.x * 2.0f - 1.0f), std::abs(uv.y * 2.0f - 1.0f)};
  const float r = Length(p), along = std::max(p.x, p.y), across = std::min(p.x, p.y);
  const auto within = [](float distance, float limit) {
    return Ramp(limit + kPixel, limit - kPixel, distance);
  };
  // A hairline up to 0.5 from the centre, a thick post from 0.54.
  const float line = within(across, Lerp(0.0018f, 0.011f, InverseLerp(0.5f, 0.54f, along)));
  // Dots at 0.1, 0.2, 0.3 and 0.4. At 0.23 the nearest is 0.2, and 0.03 is too far to draw. The
  // lower limit keeps a dot off the centre.
  const float tick =
      along > 0.05f && along < 0.45f
          ? within(std::abs(along - Round(along * 10.0f) / 10.0f), 0.0018f) * within(across, 0.016f)
          : 0.0f;
  const float surround =
      std::max(Ramp(0.935f, 0.95f, r), 0.7f * std::pow(Ramp(0.6f, 0.98f, r), 3.0f));
  return Lerp(colors::kBlack.WithAlpha(std::max({line, tick, surround})), Color::Hex(0xFF3820),
              within(r, 0.006f));
}

const Recipe kRecipes[] = {
    Sprite("MarkDirt", 64, 64, Dirt),
    Sprite("MarkStone", 64, 64, Stone),
    Sprite("MarkMetal", 64, 64, Metal),
    Sprite("MarkWood", 64, 64, Wood),
    Sprite("MarkGlass", 128, 128, Glass),
    Sprite("MarkBlood", 128, 128, Blood),
    Sprite("MarkSlash", 128, 128, Slash),
    Sprite("Scorch", 256, 256, Scorch),
    Sprite("BlobShadow", 64, 64, BlobShadow),
    Recipe("Effects/Scope", [] { Image(1024, 1024, Scope).Save("Effects/Scope"); })};

}  // namespace
}  // namespace bake::effects
