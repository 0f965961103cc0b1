/*
 * Gives the interface's pictures common colours and a cartridge figure, all defined inline so that
 * several sources can include them.
 */
#pragma once

#include "bake/kit/Recipe.h"
#include "bake/paint/Painter.h"

/// What the interface's pictures share. Square ones are drawn in 100 by 100 units.
namespace bake::paint {

inline constexpr Vec2 kMiddle{50.0f, 50.0f};
inline constexpr Color kWhite = colors::kWhite;
inline constexpr Color kNight = Color::Hex(0x0C1015);
inline constexpr Color kGoldLight = Color::Hex(0xFFDB70);
inline constexpr Color kGold = Color::Hex(0xFFB020);
inline constexpr Color kGoldDark = Color::Hex(0xC9740A);

constexpr Color Grey(float level, float alpha = 1.0f) { return {level, level, level, alpha}; }
constexpr Color Shade(float alpha) { return Grey(0.0f, alpha); }

/// A rifle round standing on `foot`.
inline Figure Cartridge(Vec2 foot, float height) {
  const Figure shell = Polygon({{-9, -7},
                                {9, -7},
                                {8.4f, -56},
                                {5.6f, -63},
                                {5.6f, -69},
                                {-5.6f, -69},
                                {-5.6f, -63},
                                {-8.4f, -56}});
  // The two circles overlap in a lens, and the rectangle keeps its upper point. They meet at
  // sqrt(80 * 80 - 74.8 * 74.8) = 28.4 above -70, so the round is about 98 units high.
  const Figure tip =
      Circle({74.8f, -70}, 80) & Circle({-74.8f, -70}, 80) & Rectangle({-9, -110}, {9, -71.5f});
  // Dividing by 98 makes `height` the finished size. Scaling comes before moving, while the base
  // is still at the origin, so it lands on `foot`.
  return (shell | tip | Rectangle({-9.5f, -4.5f}, {9.5f, 0}, 1))
      .Scaled(height / 98, {})
      .Moved(foot);
}

}  // namespace bake::paint
