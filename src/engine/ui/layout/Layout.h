#pragma once

#include <vector>

#include "engine/ui/Element.h"

namespace engine {

struct Padding {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  static constexpr Padding All(float units) { return {units, units, units, units}; }
};

/// Places the shown children that have a Frame, in order, from the top left.
class Layout : public Element {
 public:
  Padding padding;
  /// Where the children gather when there is room to spare: (0, 1) is the top left.
  Vec2 alignment{0.5f, 0.5f};
  /// Grows or shrinks the own frame to hold the children, as the content of a scroll view must.
  bool fitsContent = false;

 protected:
  std::vector<Frame*> Items() const;
  /// The room inside the padding, after fitting the frame to `content` along one axis.
  Rect Room(Vec2 parentSize, int axis, float content);
};

/// A row or a column. A child's `sizeDelta` is its size; one that is stretched across the line
/// stays so.
class LineLayout final : public Layout {
 public:
  enum class Direction { Row, Column };

  explicit LineLayout(Direction direction, float spacing = 0.0f)
      : direction(direction), spacing(spacing) {}

  Direction direction;
  float spacing;
  /// Gives every child an equal share of the length instead of its own.
  bool sharesEqually = false;

  void Arrange(Vec2 parentSize) override;
};

/// Rows of equal cells.
class GridLayout final : public Layout {
 public:
  GridLayout(int columns, Vec2 cellSize, Vec2 spacing = {})
      : columns(columns), cellSize(cellSize), spacing(spacing) {}

  int columns;  ///< 0 for as many as fit.
  Vec2 cellSize;
  Vec2 spacing;

  void Arrange(Vec2 parentSize) override;
};

}  // namespace engine
