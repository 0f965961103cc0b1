/*
 * Measures each finger's drag from a trailing point of its own, kept between calls and set anew
 * when a stroke begins.
 */
#include "player/look/TouchScreenVal.h"

#include "engine/core/Application.h"

namespace game {

Vec2 TouchScreenVal::OnDragDirectionFingerIndex(bool fixdrag, int id, Stroke stroke,
                                                Vec2 touchpos) {
  const Vec2 low = AreaTouch.min;
  const Vec2 high = AreaTouch.max();
  const bool inside =
      touchpos.x >= low.x && touchpos.x <= high.x && touchpos.y >= low.y && touchpos.y <= high.y;
  // Ids of 5 and up have no slot and yield no drag.
  if (!inside || id < 0 || id >= static_cast<int>(trailing_.size())) return {};

  const Vec2 point{touchpos.x, app::ScreenSize().y - touchpos.y};
  Vec2& trailing = trailing_[id];
  if (stroke == Stroke::Begins) trailing = point;
  const Vec2 drag = point - trailing;
  // At a steady 10 pixels a call the drag grows from 10 to 15 and 17.5, towards 20.
  if (fixdrag) trailing += drag * 0.5f;
  return drag;
}

}  // namespace game
