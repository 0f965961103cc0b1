#include "engine/ui/Frame.h"

#include "engine/ui/layout/Placement.h"

namespace engine {

Frame& Frame::Pin(Vec2 anchor, Vec2 offset, Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  position = offset;
  sizeDelta = size;
  return *this;
}

Frame& Frame::Stretch(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  return SetOffsets({}, {});
}

Frame& Frame::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  position = min + sizeDelta * pivot;
  return *this;
}

Vec2 Frame::size() const { return ui::PlacementOf(object()).size; }

Rect Frame::ScreenRect() const { return ui::PlacementOf(object()).bounds(); }

bool Frame::Contains(Vec2 screenPoint) const {
  return ui::PlacementOf(object()).Contains(screenPoint);
}

Vec2 Frame::FromScreen(Vec2 screenPoint) const {
  return ui::PlacementOf(object()).transform.Undo(screenPoint);
}

Rect Frame::RectIn(Vec2 parentSize) const {
  return {parentSize * anchorMin + offsetMin(), parentSize * (anchorMax - anchorMin) + sizeDelta};
}

}  // namespace engine
