#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// While enabled, an effect changes everything drawn up to and including its object's camera.
namespace engine {

/// An amplified, grainy picture in one colour.
class NightVision final : public Component {
 public:
  Color tint = Color::Hex(0x66FF73);
  float gain = 2.5f;
  float noise = 0.12f;
  /// How dark the corners are, from 0 to 1.
  float vignette = 0.85f;
};

/// Leaves a fading trace of the earlier frames.
class MotionBlur final : public Component {
 public:
  /// The share of the last picture that stays, at 60 frames a second; no more than 0.92 counts.
  float amount = 0.6f;
};

}  // namespace engine
