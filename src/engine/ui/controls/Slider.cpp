/*
 * Keeps a number between two bounds, turns a finger's place on the track into that number, and
 * moves the fill and the knob by their anchors.
 */
#include "engine/ui/controls/Slider.h"

namespace engine {

void Slider::SetValue(float value) {
  const float before = this->value();
  SetValueQuietly(value);
  if (value_ != before) onChange.Raise(value_);
}

void Slider::SetValueQuietly(float value) {
  if (std::isnan(value)) return;
  // Clamping comes after rounding, so a bound that is not whole still holds: 2.7 with a maximum of
  // 2.5 gives 2.5.
  value_ = Clamp(wholeNumbers ? Round(value) : value, minValue, maxValue);
}

Frame& Slider::track() const { return knob ? knob->object().parent()->Require<Frame>() : frame(); }

void Slider::Arrange(Vec2 /*parentSize*/) {
  const int axis = vertical ? 1 : 0;
  if (fill) fill->anchorMax[axis] = share();
  if (knob) knob->anchorMin[axis] = knob->anchorMax[axis] = share();
}

void Slider::OnDrag(Vec2 point) {
  const Vec2 share = track().FromScreen(point) / track().size();
  SetValue(Lerp(minValue, maxValue, vertical ? share.y : share.x));
}

}  // namespace engine
