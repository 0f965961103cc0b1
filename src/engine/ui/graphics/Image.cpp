/*
 * Draws a picture or a plain rectangle through the brush. The fit first settles which area of the
 * frame and which part of the picture are used. A partial radial fill then goes out as a fan of
 * triangles, a picture with a border as slices, and the rest as one quad. A straight fill of a
 * plain quad cuts area and part alike, so the picture is uncovered rather than squeezed.
 */
#include "engine/ui/graphics/Image.h"

#include <array>

#include "engine/ui/graphics/Brush.h"

namespace engine {
namespace {

constexpr Rect kWhole{{0.0f, 0.0f}, {1.0f, 1.0f}};

/// The piece of `outer` that `share` is of the unit square.
Rect PieceOf(Rect outer, Rect share) {
  return {outer.min + outer.size * share.min, outer.size * share.size};
}

Rect Centred(Vec2 share) { return {(Vec2{1.0f} - share) * 0.5f, share}; }

Rect FilledShare(Image::FillFrom from, float fill) {
  using enum Image::FillFrom;
  const int axis = from == Bottom || from == Top ? 1 : 0;
  Rect share = kWhole;
  share.size[axis] = fill;
  // A fill of 0.25 from the right covers 0.75 to 1.
  if (from == Right || from == Top) share.min[axis] = 1.0f - fill;
  return share;
}

void DrawSlices(ui::Brush& brush, const Sprite& sprite, Rect area, Rect part, Color color,
                bool hollow) {
  // At most half the shorter side, so that opposite borders cannot overlap: 20 units in an area 30
  // high become 15.
  const float border =
      std::min(sprite.border / sprite.pixelsPerUnit, 0.5f * std::min(area.size.x, area.size.y));
  const Vec2 inset = Vec2{sprite.border} / sprite.texture.size();
  const std::array<Vec2, 4> cuts = {area.min, area.min + border, area.max() - border, area.max()};
  // The inner cuts follow the border's own pixels: a border of 16 in a picture of 64 cuts at 0.25
  // and 0.75.
  const std::array<Vec2, 4> uvs = {part.min, inset, 1.0f - inset, part.max()};
  const auto cell = [](const std::array<Vec2, 4>& at, int x, int y) {
    return Rect{{at[x].x, at[y].y}, {at[x + 1].x - at[x].x, at[y + 1].y - at[y].y}};
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (hollow && x == 1 && y == 1) continue;
      brush.Quad(sprite.texture, cell(cuts, x, y), cell(uvs, x, y), color);
    }
  }
}

/// A fan from the top, with a spoke to each corner that it passes. `degrees` counts clockwise.
void DrawSector(ui::Brush& brush, const Texture& texture, Rect area, Rect part, Color color,
                float degrees) {
  const auto corner = [&](Vec2 share) {
    return ui::Brush::Corner{area.min + area.size * share, part.min + part.size * share};
  };
  const auto edge = [&](float angle) {
    const Vec2 ray{Sign(degrees) * std::sin(angle * kDegToRad), std::cos(angle * kDegToRad)};
    // Dividing by the larger component takes the ray out to the square's edge: at 45 degrees
    // (0.71, 0.71) becomes (1, 1), a corner.
    return corner(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  const float sweep = std::abs(degrees);
  // Steps of 45 degrees put a spoke on each corner passed, so no wedge cuts one off. A sweep of
  // 100 ends its wedges at 45, 90 and 100.
  for (float from = 0.0f; from < sweep; from += 45.0f) {
    const ui::Brush::Corner wedge[] = {corner(Vec2{0.5f}), edge(from),
                                       edge(std::min(from + 45.0f, sweep))};
    brush.Triangles(texture, wedge, color);
  }
}

}  // namespace

void Image::Draw(ui::Brush& brush, Vec2 size) {
  const Color shown = shownColor();
  if (shown.a <= 0.0f || fill_ <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;

  Rect area{{}, size};
  Rect part = kWhole;
  const Vec2 pixels = sprite.texture.size();
  const bool pictured = pixels.x > 0.0f;
  if (pictured) {
    // Pictures repeat, so their outermost half pixel would show the opposite edge.
    part = Centred(1.0f - 1.0f / pixels);
    // A picture of 100 by 50 in a square frame of 100 has a stretch of (1, 2). Inside then takes
    // (1, 0.5) of the area, and Cover (0.5, 1) of the picture.
    const Vec2 stretch = size / pixels;
    if (fit == Fit::Inside) area = PieceOf(area, Centred(std::min(stretch.x, stretch.y) / stretch));
    if (fit == Fit::Cover) part = PieceOf(part, Centred(stretch / std::max(stretch.x, stretch.y)));
  }

  const bool radial = fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise;
  // A radial fill gets past the next test only when full, and then this is the whole square.
  const Rect share = FilledShare(fillFrom, fill_);
  if (radial && fill_ < 1.0f) {
    const float turn = fillFrom == FillFrom::Clockwise ? 360.0f : -360.0f;
    DrawSector(brush, sprite.texture, area, part, shown, turn * fill_);
  } else if (pictured && sprite.border > 0.0f) {
    DrawSlices(brush, sprite, PieceOf(area, share), part, shown, hollow);
  } else {
    brush.Quad(sprite.texture, PieceOf(area, share), PieceOf(part, share), shown);
  }
}

}  // namespace engine
