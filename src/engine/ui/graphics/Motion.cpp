/*
 * Works out decoration from the clock and adds it to, or multiplies it into, the look it is given,
 * so that effects combine.
 */
#include "engine/ui/graphics/Motion.h"

#include "engine/ui/Ui.h"

namespace engine {

void Entrance::OnEnable() { shownAt_ = ui::Clock(); }

void Entrance::Restyle(ui::Look& look) const {
  // Stays at 1 through the delay, then falls to 0. Half way, alpha has 0.75 of its value and an
  // eighth of the offset is left.
  const float left = 1.0f - Clamp01((ui::Clock() - shownAt_ - delay) / seconds);
  const float eased = left * left * left;
  look.tint.a *= 1.0f - left * left;
  look.offset += fromOffset * eased;
  look.scale *= Lerp(1.0f, fromScale, eased);
}

void Spin::Restyle(ui::Look& look) const {
  look.roll -= Repeat(ui::Clock() * degreesPerSecond, 360.0f);
}

void Throb::Restyle(ui::Look& look) const {
  const float swell = 0.5f - 0.5f * std::cos(2.0f * kPi * ui::Clock() / period);
  look.scale *= Lerp(1.0f, peakScale, swell);
  look.tint.a *= Lerp(lowestAlpha, 1.0f, swell);
}

}  // namespace engine
