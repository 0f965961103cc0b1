#pragma once

#include "bake/people/Skeleton.h"

// Legs and trunk; what the arms do is up to each kind of person.
namespace bake::people {

/// A cycle of two steps. A planted foot moves back at exactly `speed`, so it does not slide.
struct Gait {
  float speed;    ///< Centimetres a second.
  float seconds;  ///< For both steps.
  float contact;  ///< The share of the cycle that a foot is on the ground.
  float lift;     ///< Of the swinging ankle.
  float sink;     ///< Of the pelvis.
  float bob;      ///< Positive: highest over the planted foot, as in a walk.
  float lean;     ///< Degrees.
};

inline constexpr Gait kWalk{120.0f, 1.0f, 0.6f, 9.0f, 4.2f, 1.9f, 3.0f};
inline constexpr Gait kWaryWalk{120.0f, 0.9f, 0.62f, 8.0f, 8.0f, 1.2f, 10.0f};
inline constexpr Gait kRun{500.0f, 0.6f, 0.26f, 36.0f, 6.5f, -3.0f, 16.0f};

/// Goes once up and down in each cycle.
inline float Wave(float phase) { return std::sin(2.0f * kPi * phase); }

Stance Standing(float phase);
/// Left foot and shoulder forward, leaning into a shot.
Stance Braced();
/// On the right knee.
Stance Kneeling();
/// On both knees.
Stance Captive();
/// The left heel lands at phase 0.
Stance Striding(const Gait& gait, float phase);

}  // namespace bake::people
