/*
 * Places an object's active child frames in a line or a grid. Arrange gathers the items, adds up
 * the length they need and passes it to Room, which may resize the layout's own frame and returns
 * the space inside the padding. The items are placed after that, since their starts depend on the
 * final size.
 */
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

/// Gives a frame a start and a length along one axis, whatever its pivot.
void SetSpan(Frame& frame, int axis, float start, float length) {
  // Equal anchors make sizeDelta the whole length. A start of 10 and a length of 40 with the pivot
  // at 0.5 give position 30.
  frame.anchorMin[axis] = frame.anchorMax[axis] = 0.0f;
  frame.sizeDelta[axis] = length;
  frame.position[axis] = start + length * frame.pivot[axis];
}

Vec2 LowSide(const Padding& padding) { return {padding.left, padding.bottom}; }
Vec2 BothSides(const Padding& padding) {
  return LowSide(padding) + Vec2{padding.right, padding.top};
}

}  // namespace

std::vector<Frame*> Layout::Items() const {
  std::vector<Frame*> items;
  for (const Object* child : object().children()) {
    Frame* item = child->activeSelf() ? child->Get<Frame>() : nullptr;
    if (item) items.push_back(item);
  }
  return items;
}

Rect Layout::Room(Vec2 parentSize, int axis, float content) {
  Frame& own = frame();
  if (fitsContent) {
    const float anchored = parentSize[axis] * (own.anchorMax[axis] - own.anchorMin[axis]);
    // sizeDelta adds to what the anchors span: 300 of content and 20 of padding over a span of 200
    // give 120.
    own.sizeDelta[axis] = content + BothSides(padding)[axis] - anchored;
  }
  return {LowSide(padding), own.RectIn(parentSize).size - BothSides(padding)};
}

void LineLayout::Arrange(Vec2 parentSize) {
  const std::vector<Frame*> items = Items();
  const int along = direction == Direction::Row ? 0 : 1;
  const int across = 1 - along;
  const float gaps = spacing * std::max(static_cast<int>(items.size()) - 1, 0);

  float length = gaps;
  for (Frame* item : items) {
    item->anchorMin[along] = item->anchorMax[along] = 0.0f;
    Layout* inner = item->object().Get<Layout>();
    // An inner layout that fits its content settles its size first, since the sum below reads it.
    if (inner && inner->fitsContent) inner->Arrange(frame().RectIn(parentSize).size);
    length += item->sizeDelta[along];
  }
  const Rect room = Room(parentSize, along, length);
  if (sharesEqually) length = room.size[along];

  const float start = room.min[along] + (room.size[along] - length) * alignment[along];
  float used = 0.0f;
  for (Frame* item : items) {
    const float own = sharesEqually ? (length - gaps) / items.size() : item->sizeDelta[along];
    // Up is positive, so a column is filled from its far end to keep the first item on top. Items
    // of 30 and 50 without spacing start at 50 and 0.
    SetSpan(*item, along, start + (along == 0 ? used : length - used - own), own);
    used += own + spacing;

    if (item->anchorMin[across] == item->anchorMax[across]) {
      const float width = item->sizeDelta[across];
      const float spare = room.size[across] - width;
      SetSpan(*item, across, room.min[across] + spare * alignment[across], width);
    } else {
      // An item stretched across the line keeps its anchors and is inset by the padding instead.
      item->sizeDelta[across] = -BothSides(padding)[across];
      item->position[across] = room.min[across] + item->sizeDelta[across] * item->pivot[across];
    }
  }
}

void GridLayout::Arrange(Vec2 parentSize) {
  const std::vector<Frame*> items = Items();
  const int count = static_cast<int>(items.size());
  const Vec2 pitch = cellSize + spacing;
  const float width = frame().RectIn(parentSize).size.x - BothSides(padding).x;
  // The last cell has no spacing after it, so one is added to the width: 320 with cells of 100 and
  // spacing of 10 gives 330 / 110 = 3.
  const int perRow = columns > 0 ? columns : std::max(FloorToInt((width + spacing.x) / pitch.x), 1);
  const int rows = std::max((count + perRow - 1) / perRow, 1);

  const Vec2 block = Vec2(perRow, rows) * pitch - spacing;
  const Rect room = Room(parentSize, 1, block.y);
  const Vec2 corner = room.min + (room.size - block) * alignment;
  for (int i = 0; i < count; ++i) {
    // Rows fill from the top while y counts upwards, so with 3 rows the first item lands in row 2.
    const Vec2 cell = corner + Vec2(i % perRow, rows - 1 - i / perRow) * pitch;
    SetSpan(*items[i], 0, cell.x, cellSize.x);
    SetSpan(*items[i], 1, cell.y, cellSize.y);
  }
}

}  // namespace engine
