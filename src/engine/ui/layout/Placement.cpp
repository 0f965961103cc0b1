/*
 * Finds where an object of a canvas lands by multiplying flat transforms from the canvas down.
 * PlacementOf climbs the parents until it meets a Canvas or runs out of them, and PlaceChild then
 * adds one object's own transform at a time on the way back. Each step arranges the object's
 * elements first, since a layout may change the frame that is read next.
 */
#include "engine/ui/layout/Placement.h"

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"

namespace engine::ui {
namespace {

void Arrange(const Object& object, Vec2 parentSize) {
  ForEachElement(object, [&](Element& element) { element.Arrange(parentSize); });
}

// For a turn about z alone, z and w are the sine and cosine of half the angle, hence the doubling:
// 90 degrees has z = w = 0.707, and atan2 gives 45.
float RollOf(const Object& object) {
  const Quat rotation = object.localRotation();
  return rotation.z == 0.0f ? 0.0f : 2.0f * std::atan2(rotation.z, rotation.w) * kRadToDeg;
}

}  // namespace

Affine Affine::About(Vec2 center, Vec2 scale, float roll, Vec2 offset) {
  const float sine = roll == 0.0f ? 0.0f : std::sin(roll * kDegToRad);
  const float cosine = roll == 0.0f ? 1.0f : std::cos(roll * kDegToRad);
  Affine result{Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, {}};
  // The origin is still zero here, so Apply only scales and rolls the center, and the difference
  // puts it back. Center (10, 0) at scale 2 goes to (20, 0), so the origin becomes (-10, 0).
  result.origin = center - result.Apply(center) + offset;
  return result;
}

Vec2 Affine::Undo(Vec2 point) const {
  const float determinant = x.x * y.y - x.y * y.x;
  // A scale of 0 on either axis ends here, before the division.
  if (determinant == 0.0f) return Vec2{kInfinity};
  const Vec2 p = point - origin;
  return Vec2{p.x * y.y - p.y * y.x, x.x * p.y - x.y * p.x} / determinant;
}

Affine Affine::operator*(const Affine& inner) const {
  return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
}

Rect Placement::bounds() const {
  const Vec2 across = transform.x * size.x;
  const Vec2 up = transform.y * size.y;
  // The upright box around the turned rectangle: 4 by 2 turned by 90 degrees gives 2 by 4.
  const Vec2 extent{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  return {transform.Apply(size * 0.5f) - extent * 0.5f, extent};
}

Placement PlaceCanvas(const Canvas& canvas) {
  Arrange(canvas.object(), canvas.size());
  return {Affine::About({}, Vec2{canvas.scale()}, 0.0f, {}), canvas.size()};
}

Placement PlaceChild(const Object& child, const Placement& parent) {
  Arrange(child, parent.size);
  const Frame* frame = child.Get<Frame>();
  const Rect rect = frame ? frame->RectIn(parent.size) : Rect{{}, parent.size};
  const Vec2 pivot = rect.size * (frame ? frame->pivot : Vec2{0.5f});
  const Affine local = Affine::About(pivot, Vec2(child.localScale()), RollOf(child),
                                     rect.min + Vec2(child.localPosition()));
  return {parent.transform * local, rect.size};
}

Placement PlacementOf(const Object& object) {
  if (const Canvas* canvas = object.Get<Canvas>()) return PlaceCanvas(*canvas);
  const Object* parent = object.parent();
  return PlaceChild(object, parent ? PlacementOf(*parent) : Placement{{}, app::ScreenSize()});
}

bool BelongsToParentCanvas(const Object& child) { return child.active() && !child.Get<Canvas>(); }

Rect Intersection(Rect a, Rect b) {
  const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
  const Vec2 max{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
  // Rectangles that do not meet give a size of 0, not a negative one.
  return {min, {std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)}};
}

}  // namespace engine::ui
