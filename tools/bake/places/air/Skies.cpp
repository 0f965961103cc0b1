/*
 * Paints a panorama for each entry of kSkies and saves it as a JPEG under the name its Air gives.
 * Each entry is registered as a recipe during static initialisation, and the recipe calls Paint.
 * Paint goes column by column: Heavens colours the upper half of the image, asking Clouds for the
 * cover, and then PaintRidges blends mountains over it. The lower half keeps the fog colour that
 * the image was filled with.
 */
#include "bake/kit/Kit.h"
#include "bake/places/air/Air.h"

namespace bake {
namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1024;
constexpr int kRanges = 3;

struct Sky {
  Air air;
  Color zenith;
  Color cloudLit;
  Color cloudShade;
  float cover = 0.0f;  ///< From 0, clear, to 1, overcast.
  Color ridge;
  float ridgeHeight = 0.0f;  ///< In degrees.
  Color disc;                ///< Of the sun or moon; its alpha is the strength of the glare.
  bool stars = false;
};

Color Clouds(const Sky& sky, Vec3 direction, Color behind) {
  // Dividing by the height lays the clouds on a flat ceiling, so they crowd together towards the
  // horizon. The 0.22 keeps the divisor above zero there.
  const Vec2 at = Vec2(direction.x, direction.z) / (direction.y + 0.22f) * 1.15f + 20.0f;
  // More cover lowers the bar that the noise must pass: a cover of 0.34 gives 0.6 - 1.4 * 0.34 =
  // 0.124.
  const float threshold = Lerp(0.6f, -0.8f, sky.cover);
  const float depth = Fractal(at, 5, 3) - threshold;
  if (depth <= 0.0f) return behind;
  // A second sample, slightly nearer the zenith, whose difference from the first shades one side
  // of a cloud. The offset of 20 comes off before scaling, so that the scaling closes in on the
  // zenith.
  const float above = Fractal((at - 20.0f) * 0.955f + 20.0f, 3, 3) - threshold;
  const Color cloud =
      Lerp(sky.cloudLit, sky.cloudShade, 0.1f + (above - depth) * 1.8f + above * 0.6f);
  return Lerp(behind, cloud, Ramp(0.0f, 0.16f, depth) * Ramp(0.03f, 0.25f, direction.y) * 0.94f);
}

Color Heavens(const Sky& sky, Vec3 direction, int x, int y) {
  Color color =
      Lerp(sky.air.fog, sky.zenith, std::pow(InverseLerp(0.05f, 0.8f, direction.y), 0.62f));
  // Pixels cover less sky towards the zenith, so the chance of a star falls from 0.003 at the
  // horizon to 0 straight up.
  if (sky.stars && Hash(x, y) > 1.0f - 0.003f * (1.0f - direction.y * direction.y)) {
    color = Lerp(color, colors::kWhite,
                 std::pow(Hash(y, x, 2), 2.0f) * Ramp(0.1f, 0.4f, direction.y) * 0.8f);
  }
  const float fromSun = Angle(direction, sky.air.ToSun());
  const Color disc = sky.disc.WithAlpha(1.0f);
  color = Clouds(sky, direction, Lerp(color, disc, sky.disc.a * std::exp(-fromSun / 14.0f)));
  const float seas = sky.stars ? 0.9f + 0.12f * Fractal(direction * 40.0f, 2) : 1.0f;
  // The disc is drawn over the clouds, and fades out as cover goes from 0.6 to 0.8. The storm, at
  // 0.85, shows none.
  return Lerp(color, disc.Scaled(seas), Ramp(2.7f, 2.4f, fromSun) * Ramp(0.8f, 0.6f, sky.cover));
}

/// Mountain ranges one before another, each sinking into the haze.
void PaintRidges(const Sky& sky, Image& image, int x) {
  for (int range = 0; range < kRanges; ++range) {
    const Vec2 uv{static_cast<float>(x) / kWidth, 0.5f};
    const float peaks = 1.0f - std::abs(TileNoise(uv, 7 + range * 2, 1, 1, range)) * 1.1f;
    const float rough = TileNoise(uv, 22, 1, 5, range + 5);
    // Later ranges stand in front, so they are lower: the third has 1 - 0.44 = 0.56 of the height
    // of the first.
    const float crest =
        sky.ridgeHeight * (1.0f - 0.22f * range) * (0.3f + 0.62f * peaks + 0.13f * rough);
    // These rows run from 45 degrees up down to the horizon, so a crest above 45 would be cut off.
    for (int y = kHeight / 4; y < kHeight / 2; ++y) {
      const float height = 90.0f - 180.0f * (y + 0.5f) / kHeight;
      const float solid = Ramp(crest * 0.3f, crest * 1.1f, height) * (0.7f + 0.15f * range);
      image.Blend(
          x, y, Lerp(sky.air.fog, sky.ridge, solid).WithAlpha(Ramp(0.14f, -0.14f, height - crest)));
    }
  }
}

void Paint(const Sky& sky) {
  Image image(kWidth, kHeight, sky.air.fog);
  // Each task writes to its own column alone, so the columns need no locking.
  ParallelFor(kWidth, [&](int x) {
    for (int y = 0; y < kHeight / 2; ++y) {
      const Quat look =
          Euler(180.0f * (y + 0.5f) / kHeight - 90.0f, 360.0f * (x + 0.5f) / kWidth - 180.0f, 0.0f);
      image.At(x, y) = Heavens(sky, look * kForward, x, y);
    }
    PaintRidges(sky, image, x);
  });
  // The sky is only ever seen around the camera, never shrunk by distance.
  image.SaveJpeg(std::string(sky.air.sky), Image::Distance::Never);
}

constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) { return Color::Hex(rgb, alpha); }

constexpr Sky kSkies[] = {{air::kDay, Hex(0x4488CC), Hex(0xFFFAEA), Hex(0xB4C4DA), 0.34f,
                           Hex(0x6F9CA6), 15.0f, Hex(0xFFF6D4, 0.9f)},
                          {air::kDesert, Hex(0x5590CC), Hex(0xFFF4E0), Hex(0xD4CCD0), 0.2f,
                           Hex(0xAE9488), 11.0f, Hex(0xFFF4D0, 0.9f)},
                          {air::kHaze, Hex(0x7CA0C8), Hex(0xF4F0E8), Hex(0xB4BCCC), 0.42f,
                           Hex(0x7C8CA8), 20.0f, Hex(0xFFF6E0, 0.8f)},
                          {air::kSunset, Hex(0x585C9C), Hex(0xFFC48C), Hex(0x94708C), 0.45f,
                           Hex(0x7C6484), 20.0f, Hex(0xFFE0A0, 1.0f)},
                          {air::kMist, Hex(0x8FB4B4), Hex(0xC4D6CC), Hex(0x769C9A), 0.6f,
                           Hex(0x527876), 7.0f, Hex(0xF0F0D8, 0.6f)},
                          {air::kNight, Hex(0x0A1430), Hex(0x3E5478), Hex(0x142038), 0.3f,
                           Hex(0x0E1A30), 15.0f, Hex(0xDCE8FF, 0.4f), true},
                          {air::kStorm, Hex(0x10161E), Hex(0x3A4654), Hex(0x10151C), 0.85f,
                           Hex(0x10161E), 7.0f, Hex(0x8090A8, 0.2f)}};

const bool kRegistered = [] {
  for (const Sky& sky : kSkies) Recipe(std::string(sky.air.sky), [&sky] { Paint(sky); });
  return true;
}();

}  // namespace
}  // namespace bake
