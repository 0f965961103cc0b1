#pragma once

#include "engine/core/Object.h"
#include "engine/math/Geometry.h"

namespace engine {

class Canvas;

namespace ui {

/// A flat transform: where the two unit vectors and the origin go.
struct Affine {
  Vec2 x{1.0f, 0.0f};
  Vec2 y{0.0f, 1.0f};
  Vec2 origin;

  /// Scales and rolls about `center`, and then moves.
  static Affine About(Vec2 center, Vec2 scale, float roll, Vec2 offset);

  Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
  /// Infinitely far away when the transform has flattened everything.
  Vec2 Undo(Vec2 point) const;
  /// `inner` first.
  Affine operator*(const Affine& inner) const;
};

/// Where an object of a canvas has ended up.
struct Placement {
  /// From units, counted from its bottom left corner, to pixels; in the world, to canvas units.
  Affine transform;
  Vec2 size;

  Rect bounds() const;
  bool Contains(Vec2 point) const { return Rect{{}, size}.Contains(transform.Undo(point)); }
};

// Each of these runs the object's layouts on the way.

Placement PlaceCanvas(const Canvas& canvas);
Placement PlaceChild(const Object& child, const Placement& parent);
/// An object with no canvas above it is placed as if on the screen.
Placement PlacementOf(const Object& object);

/// Shown, and not the root of another canvas.
bool BelongsToParentCanvas(const Object& child);
Rect Intersection(Rect a, Rect b);

}  // namespace ui
}  // namespace engine
