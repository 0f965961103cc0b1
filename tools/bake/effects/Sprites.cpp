/*
 * Holds what the effect shaders share: the wrapper that makes a shader into a saved picture, the
 * colours of heat, and scattered specks.
 */
#include "bake/effects/Sprites.h"

namespace bake::effects {

Recipe Sprite(const std::string& name, int width, int height, const Shader& shader,
              const char* where) {
  const std::string path = "Effects/" + name;
  // Copies the shader, since the recipe runs after Sprite has returned.
  const auto shade = [shader](Vec2 uv) {
    const Vec2 p = uv * 2.0f - 1.0f;
    const Color color = shader(p);
    // Clamped before the fade; a shader's alpha of 1.3 would otherwise weaken the fade at the
    // border.
    return color.WithAlpha(Clamp01(color.a) *
                           Ramp(0.99f, 0.9f, std::max(std::abs(p.x), std::abs(p.y))));
  };
  return Recipe(
      path, [=] { Image(width, height, shade).Bleed().Save(path); }, where);
}

Color Flame(float heat) {
  Color color = Lerp(Color::Hex(0xA82408), Color::Hex(0xFF8A1C), Ramp(0.05f, 0.45f, heat));
  color = Lerp(color, Color::Hex(0xFFDC6A), Ramp(0.4f, 0.75f, heat));
  return Lerp(color, Color::Hex(0xFFFCEC), Ramp(0.7f, 1.05f, heat))
      .WithAlpha(Ramp(0.0f, 0.4f, heat));
}

float Specks(Vec2 p, int count, float from, float to, float radius, int seed) {
  float cover = 0.0f;
  for (int i = 0; i < count; ++i) {
    // Hashes of the index and seed, so every bake scatters the specks alike. Those further out are
    // smaller.
    const float angle = 360.0f * Hash(i, 0, seed), out = Hash(i, 1, seed);
    const float size = radius * Lerp(1.0f, 0.3f, out) * (0.6f + 0.6f * Hash(i, 2, seed));
    const float distance = Distance(p, Vec2(Cos(angle), Sin(angle)) * Lerp(from, to, out));
    cover = std::max(cover, Ramp(size + 0.012f, size - 0.012f, distance));
  }
  return cover;
}

}  // namespace bake::effects
