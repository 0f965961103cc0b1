#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

/// A value between two bounds, dragged along a track.
class Slider final : public Control {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool vertical = false;
  /// Stretched from the start of its parent to the value.
  Handle<Frame> fill;
  /// Anchored at the value. Its parent is the track; with no knob, the slider's own frame is.
  Handle<Frame> knob;
  Event<float> onChange;

  float value() const { return Clamp(value_, minValue, maxValue); }
  /// From 0 to 1.
  float share() const { return InverseLerp(minValue, maxValue, value_); }
  /// Clamps, and raises onChange if that is a new value.
  void SetValue(float value);
  void SetValueQuietly(float value);
  Frame& track() const;

  void Arrange(Vec2 parentSize) override;

 private:
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;
  bool KeepsDrags() const override { return true; }

  float value_ = 0.0f;
};

}  // namespace engine
