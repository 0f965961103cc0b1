/*
 * Moves a content frame along one axis inside a view and maps its place to a position from 0 to 1,
 * which a scrollbar shows and sets. Drags, steps, glides and relayouts all go through Shift, which
 * measures the content afresh and keeps its start between -slack and 0. A drag also builds up a
 * velocity, with which Update glides on once the press is over.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

/// The share of a flick's speed that is left after a second.
constexpr float kGlide = 0.05f;
constexpr float kSlowestGlide = 12.0f;
constexpr float kShortestThumb = 0.12f;

}  // namespace

float ScrollView::position() {
  const Extent extent = Measure(frame().size());
  if (extent.slack <= 0.0f) return vertical ? 1.0f : 0.0f;
  // With a view of 100 and content of 300, slack is 200, so a start of -50 gives 0.25.
  return Clamp01(-extent.start / extent.slack);
}

void ScrollView::SetPosition(float position) {
  velocity_ = 0.0f;
  const Vec2 size = frame().size();
  const Extent extent = Measure(size);
  Shift(size, -position * extent.slack - extent.start);
}

float ScrollView::visibleShare() {
  const Extent extent = Measure(frame().size());
  return extent.slack > 0.5f ? extent.view / (extent.view + extent.slack) : 1.0f;
}

void ScrollView::ScrollBy(float units) {
  velocity_ = 0.0f;
  Shift(frame().size(), vertical ? units : -units);
}

// A shift by nothing still clamps, which brings the content back within bounds after a change of
// size.
void ScrollView::Arrange(Vec2 parentSize) { Shift(frame().RectIn(parentSize).size, 0.0f); }

void ScrollView::Update() {
  if (pressed() || std::abs(velocity_) < kSlowestGlide) return;
  Shift(frame().size(), velocity_ * time::RealDelta());
  // The power of the frame's time makes the slowing independent of the frame rate: after half a
  // second about 22% is left.
  velocity_ *= std::pow(kGlide, time::RealDelta());
}

void ScrollView::OnPress(Vec2 point) {
  fingerAt_ = frame().FromScreen(point)[axis()];
  velocity_ = 0.0f;
}

void ScrollView::OnDrag(Vec2 point) {
  const float at = frame().FromScreen(point)[axis()];
  const float moved = at - std::exchange(fingerAt_, at);
  Shift(frame().size(), moved);
  if (time::RealDelta() > 0.0f) velocity_ = Lerp(velocity_, moved / time::RealDelta(), 0.4f);
}

ScrollView::Extent ScrollView::Measure(Vec2 size) {
  if (!content) return {};
  // The content's own layouts run first, since they may change the size that is read next.
  ForEachElement(content->object(), [&](Element& element) { element.Arrange(size); });
  const Rect rect = content->RectIn(size);
  return {size[axis()], rect.size[axis()] - size[axis()], rect.min[axis()]};
}

void ScrollView::Shift(Vec2 size, float units) {
  if (!content) return;
  const Extent extent = Measure(size);
  // Content that fits stays at the top, or at the left.
  const float resting = vertical ? -extent.slack : 0.0f;
  const float start =
      extent.slack > 0.0f ? Clamp(extent.start + units, -extent.slack, 0.0f) : resting;
  content->position[axis()] += start - extent.start;
}

float Scrollbar::ThumbShare() const { return std::max(view->visibleShare(), kShortestThumb); }

void Scrollbar::Arrange(Vec2 /*parentSize*/) {
  if (!view || !thumb) return;
  const float share = ThumbShare();
  // The thumb travels over what its own length leaves free: at position 0.5 with a share of 0.2 it
  // spans 0.4 to 0.6.
  thumb->anchorMin[view->axis()] = view->position() * (1.0f - share);
  thumb->anchorMax[view->axis()] = thumb->anchorMin[view->axis()] + share;
}

void Scrollbar::Restyle(ui::Look& look) const {
  if (!view || view->visibleShare() >= 1.0f) look.tint.a = 0.0f;
}

void Scrollbar::OnDrag(Vec2 point) {
  if (!view) return;
  const float at = (frame().FromScreen(point) / frame().size())[view->axis()];
  const float half = ThumbShare() * 0.5f;
  // Undoes Arrange's sum with the thumb's middle at the finger: with a share of 0.2, 0.1 along the
  // bar gives 0 and 0.9 gives 1.
  view->SetPosition(InverseLerp(half, 1.0f - half, at));
}

}  // namespace engine
