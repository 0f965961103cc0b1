#pragma once

#include "engine/ui/Element.h"

// Decoration that runs by itself, also while the game is paused or held. It changes only the
// picture: controls can be pressed where they will come to rest.
namespace engine {

/// Fades an object in whenever it is shown, from an offset and a scale.
class Entrance final : public Element {
 public:
  explicit Entrance(Vec2 fromOffset = {}, float fromScale = 1.0f, float delay = 0.0f)
      : fromOffset(fromOffset), fromScale(fromScale), delay(delay) {}

  Vec2 fromOffset;
  float fromScale;
  float delay;
  float seconds = 0.18f;

  void Restyle(ui::Look& look) const override;

 private:
  void OnEnable() override;

  float shownAt_ = 0.0f;
};

/// Turns an object clockwise.
class Spin final : public Element {
 public:
  explicit Spin(float degreesPerSecond = 360.0f) : degreesPerSecond(degreesPerSecond) {}

  float degreesPerSecond;

  void Restyle(ui::Look& look) const override;
};

/// Swells and dims an object over and over, to draw the eye.
class Throb final : public Element {
 public:
  explicit Throb(float peakScale = 1.06f, float lowestAlpha = 1.0f, float period = 1.0f)
      : peakScale(peakScale), lowestAlpha(lowestAlpha), period(period) {}

  float peakScale;
  float lowestAlpha;
  float period;

  void Restyle(ui::Look& look) const override;
};

}  // namespace engine
