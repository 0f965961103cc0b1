#pragma once

#include "foundation/Common.h"

namespace game::kit {

/// Where a thing goes in its parent, in canvas units. A screen is 720 high, and from 960 (4:3) to
/// 1680 (21:9) wide.
struct Place {
  Vec2 anchorMin{0.0f, 0.0f};
  Vec2 anchorMax{1.0f, 1.0f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 offsetMin;
  Vec2 offsetMax;

  /// Smaller by a margin on each side.
  constexpr Place Inset(float x, float y) const { return Inset(x, y, x, y); }
  constexpr Place Inset(float left, float top, float right, float bottom) const {
    return {anchorMin, anchorMax, pivot, offsetMin + Vec2{left, bottom},
            offsetMax - Vec2{right, top}};
  }
};

/// Puts the thing's own `anchor` point at that of its parent, moved by an offset with y up.
constexpr Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
  const Vec2 corner = offset - size * anchor;
  return {anchor, anchor, anchor, corner, corner + size};
}

// The offset counts inwards from each edge that is named; otherwise rightwards and upwards.

constexpr Place Center(Vec2 offset, Vec2 size) { return At({0.5f, 0.5f}, offset, size); }
constexpr Place Left(Vec2 offset, Vec2 size) { return At({0.0f, 0.5f}, offset, size); }
constexpr Place Right(Vec2 in, Vec2 size) { return At({1.0f, 0.5f}, {-in.x, in.y}, size); }
constexpr Place Top(Vec2 in, Vec2 size) { return At({0.5f, 1.0f}, {in.x, -in.y}, size); }
constexpr Place Bottom(Vec2 offset, Vec2 size) { return At({0.5f, 0.0f}, offset, size); }
constexpr Place TopLeft(Vec2 in, Vec2 size) { return At({0.0f, 1.0f}, {in.x, -in.y}, size); }
constexpr Place TopRight(Vec2 in, Vec2 size) { return At({1.0f, 1.0f}, -in, size); }
constexpr Place BottomLeft(Vec2 in, Vec2 size) { return At({0.0f, 0.0f}, in, size); }
constexpr Place BottomRight(Vec2 in, Vec2 size) { return At({1.0f, 0.0f}, {-in.x, in.y}, size); }

/// For a child of a row, column or grid, which finds its own position.
constexpr Place Sized(float width, float height) { return Center({}, {width, height}); }

/// The whole parent, less a margin.
constexpr Place Fill(float margin = 0.0f) { return Place{}.Inset(margin, margin); }
/// Between two shares of the parent's rectangle, from its bottom left.
constexpr Place Share(Vec2 min, Vec2 max) { return {min, max}; }

// Strips along a whole edge, some way in from it. TopStrip also makes a column's full-width row.

constexpr Place TopStrip(float height, float in = 0.0f) {
  return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -in - height}, {0.0f, -in}};
}
constexpr Place BottomStrip(float height, float in = 0.0f) {
  return {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, in}, {0.0f, in + height}};
}
constexpr Place LeftStrip(float width, float in = 0.0f) {
  return {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {in, 0.0f}, {in + width, 0.0f}};
}
constexpr Place RightStrip(float width, float in = 0.0f) {
  return {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-in - width, 0.0f}, {-in, 0.0f}};
}

/// Moves an object that is already there.
Object& Put(Object& object, const Place& place);

}  // namespace game::kit
