#pragma once

#include "engine/core/Object.h"
#include "engine/math/Geometry.h"

namespace engine {

/// An object's rectangle on a canvas, in units with y up. It starts by filling its parent, as an
/// object without a frame does. The object's local scale and roll apply about the pivot, and its
/// local x and y are added to the position, so that clips can animate all three.
class Frame final : public Component {
 public:
  /// Shares of the parent's rectangle; they may lie beyond 0 to 1.
  Vec2 anchorMin{0.0f, 0.0f};
  Vec2 anchorMax{1.0f, 1.0f};
  /// A share of the frame's own rectangle.
  Vec2 pivot{0.5f, 0.5f};
  /// Of the pivot, from the matching point between the anchors.
  Vec2 position;
  /// Added to the span of the anchors; where they meet, this is the size.
  Vec2 sizeDelta;

  /// Puts both anchors and the pivot at one point.
  Frame& Pin(Vec2 anchor, Vec2 offset, Vec2 size);
  /// Sets the anchors, and fills the space between them.
  Frame& Stretch(Vec2 min, Vec2 max);

  /// From the lower anchor to the bottom left corner, and from the upper one to the top right.
  Vec2 offsetMin() const { return position - sizeDelta * pivot; }
  Vec2 offsetMax() const { return offsetMin() + sizeDelta; }
  Frame& SetOffsets(Vec2 min, Vec2 max);

  /// Always up to date, layouts included.
  Vec2 size() const;
  /// The bounds in screen pixels.
  Rect ScreenRect() const;
  bool Contains(Vec2 screenPoint) const;
  /// A screen point in units from the frame's bottom left corner.
  Vec2 FromScreen(Vec2 screenPoint) const;

  /// The rectangle that these fields give inside a parent of that size.
  Rect RectIn(Vec2 parentSize) const;
};

}  // namespace engine
