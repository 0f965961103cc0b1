#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace bake {

using namespace engine;

/// 0 up to `from`, 1 beyond `to`, and an S-curve between. `from` may be the greater.
inline float Ramp(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3.0f - 2.0f * t);
}

inline float Fraction(float value) { return value - std::floor(value); }
inline float Sin(float degrees) { return std::sin(degrees * kDegToRad); }
inline float Cos(float degrees) { return std::cos(degrees * kDegToRad); }

}  // namespace bake
