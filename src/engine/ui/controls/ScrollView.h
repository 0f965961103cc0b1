#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

/// A window on a larger child, which is moved by dragging, flicking or the wheel.
class ScrollView final : public Control {
 public:
  static constexpr float kUnitsPerNotch = 90.0f;

  explicit ScrollView(bool vertical = true) : vertical(vertical) { greysOut = false; }

  bool vertical;
  /// A direct child. Its size may come from anchors, from `sizeDelta` or from a layout.
  Handle<Frame> content;

  int axis() const { return vertical ? 1 : 0; }
  /// 0 shows the content's left or bottom end, and 1 its right or top end.
  float position();
  void SetPosition(float position);
  /// How much of the content is in view, from 0 to 1.
  float visibleShare();
  /// Positive goes on towards the bottom or the right.
  void ScrollBy(float units);

  void Arrange(Vec2 parentSize) override;
  bool Clips() const override { return true; }

 private:
  /// Lengths along the scrolling axis.
  struct Extent {
    float view = 0.0f;
    float slack = 0.0f;  ///< By how much the content is longer than the view.
    float start = 0.0f;  ///< Of the content's left or bottom edge.
  };

  void Update() override;
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  bool KeepsDrags() const override { return true; }
  Extent Measure(Vec2 size);
  void Shift(Vec2 size, float units);

  float fingerAt_ = 0.0f;
  float velocity_ = 0.0f;
};

/// Shows and sets a scroll view's position. It is not drawn while all the content is in view.
class Scrollbar final : public Control {
 public:
  Handle<ScrollView> view;
  /// A child, stretched over the part that is in view.
  Handle<Frame> thumb;

  void Arrange(Vec2 parentSize) override;
  void Restyle(ui::Look& look) const override;

 private:
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;
  bool KeepsDrags() const override { return true; }
  float ThumbShare() const;
};

}  // namespace engine
