/*
 * Shades the glowing sprites, each function giving the colour at one point of the square from -1
 * to 1, with y growing downwards. The fiery ones work out a heat and leave both colour and opacity
 * to Flame, so their outline lies where the heat falls to 0. The table at the end ties each
 * function to a name and a picture size.
 */
#include "bake/effects/Sprites.h"

// Everything that is drawn additively.
namespace bake::effects {
namespace {

// A bell curve: 1 at distance 0, about 0.37 at `width`. The square makes the sign of the distance
// irrelevant.
float Falloff(float distance, float width) {
  return std::exp(-distance * distance / (width * width));
}

Color MuzzleFlash(Vec2 p) {
  // Seven petals around the circle, bent by noise; squaring narrows them.
  const float petals =
      std::pow(0.5f + 0.5f * std::cos(7.0f * std::atan2(p.y, p.x) + 2.5f * Spokes(p, 1.2f)), 2.0f);
  const float reach = 0.58f + 0.3f * petals + 0.2f * Spokes(p, 7.0f);
  return Flame(1.35f * (1.0f - Length(p) / reach) * (1.0f + 0.35f * Fractal(p * 5.0f, 2)));
}

Color MuzzleFlashSide(Vec2 p) {
  const float along = (p.x + 1.0f) / 2.0f;
  // Pinched at both ends and widest, about 0.74, a third of the way along. The 0.01 keeps the
  // division below from dividing by zero.
  const float width = 1.9f * std::sqrt(along) * (1.0f - along) + 0.01f;
  const float tongues = Fractal(Vec2(p.x * 2.5f, p.y * 3.0f / (along + 0.3f)), 3);
  return Flame((1.0f - std::abs(p.y) / width + 0.4f * tongues) * (1.3f - along));
}

Color Tracer(Vec2 p) { return Flame(1.1f * Falloff(p.y, 0.45f) * Ramp(-1.3f, 0.8f, p.x)); }
Color Spark(Vec2 p) { return Flame(1.2f * Falloff(Length(p), 0.45f)); }

Color Glow(Vec2 p) {
  return colors::kWhite.WithAlpha(std::pow(Clamp01(1.0f - Length(p)), 2.2f) +
                                  0.3f * Falloff(Length(p), 0.2f));
}

Color Flare(Vec2 p) {
  const float r = Length(p);
  const float rays = Ramp(0.0f, 0.7f, Spokes(p, 5.0f)) * Ramp(0.95f, 0.0f, r);
  // Glow reaches 1.3 at the centre; Sprite clamps the alpha.
  return Lerp(Color::Hex(0xFF5A34), colors::kWhite, Ramp(0.3f, 0.06f, r))
      .WithAlpha(1.4f * Glow(p).a + 0.4f * rays);
}

Color Fire(Vec2 p) {
  // 0 at the bottom edge and 1 at the top.
  const float up = (1.0f - p.y) / 2.0f;
  const float sway = 0.4f * up * Fractal(Vec2(p.x * 2.0f, p.y * 1.6f), 3, 4);
  const float width = 1.9f * std::sqrt(up) * (1.0f - up) + 0.01f;
  const float licks = Fractal(Vec2(p.x * 5.0f, p.y * 1.6f), 3);
  return Flame((1.0f - std::abs(p.x + sway) / width + 0.45f * licks) * (1.15f - 0.95f * up) *
               Ramp(-0.05f, 0.25f, up));
}

Color Lightning(Vec2 p) {
  const auto path = [](float y, int seed) { return 0.5f * Fractal(Vec2(y * 2.2f, 0.4f), 5, seed); };
  float distance = std::abs(p.x - path(p.y, 0));
  for (int fork = 1; fork <= 3; ++fork) {
    // The branches leave the trunk at y = -0.59, -0.23 and 0.13; points above a start skip that
    // branch.
    const float start = -0.95f + 0.36f * fork, run = p.y - start;
    if (run < 0.0f) continue;
    // Taking away path(start, fork) makes the branch begin exactly on the trunk, whatever its seed
    // gives there.
    const float x =
        path(start, 0) + path(p.y, fork) - path(start, fork) + run * (fork % 2 ? 0.8f : -0.9f);
    // The growing term tapers the branch: 0.4 below its start it adds 0.04, more than the core's
    // width of 0.03.
    distance = std::min(distance, std::abs(p.x - x) * 1.6f + run * run * 0.25f);
  }
  const float core = Falloff(distance, 0.03f);
  return Lerp(Color::Hex(0x8FA8FF), colors::kWhite, core)
      .WithAlpha(core + 0.35f * Falloff(distance, 0.16f));
}

const Recipe kRecipes[] = {Sprite("MuzzleFlash", 256, 256, MuzzleFlash),
                           Sprite("MuzzleFlashSide", 256, 128, MuzzleFlashSide),
                           Sprite("Tracer", 128, 32, Tracer),
                           Sprite("Spark", 32, 32, Spark),
                           Sprite("Glow", 128, 128, Glow),
                           Sprite("Flare", 128, 128, Flare),
                           Sprite("Fire", 128, 128, Fire),
                           Sprite("Lightning", 256, 512, Lightning)};

}  // namespace
}  // namespace bake::effects
