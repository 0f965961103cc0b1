/*
 * Holds display colours as four floats, which the helpers combine channel by channel without
 * clamping the channels.
 */
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

/// A display (sRGB) colour with straight alpha; channels run from 0 to 1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    // 0xFF8000 splits into 255, 128 and 0, giving 1, about 0.502 and 0. Bits above the low 24 are
    // masked away.
    return Bytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF).WithAlpha(alpha);
  }
  static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Brighter or darker, with the same alpha.
  constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  // Tints: white leaves the other colour as it is, and the alphas multiply too.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// Alpha is blended apart from the colour, so halfway from kWhite to kClear is grey at 0.5 alpha;
// blend to kWhite.WithAlpha(0) to fade without darkening.
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

namespace colors {
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color kRed{1.0f, 0.0f, 0.0f};
inline constexpr Color kGreen{0.0f, 1.0f, 0.0f};
inline constexpr Color kBlue{0.0f, 0.0f, 1.0f};
inline constexpr Color kYellow{1.0f, 0.92f, 0.02f};
inline constexpr Color kFlame{1.0f, 0.62f, 0.25f};
}  // namespace colors

}  // namespace engine
