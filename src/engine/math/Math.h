#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp this accepts low > high; the low bound is tested first.
constexpr float Clamp(float value, float low, float high) {
  return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

/// Every Lerp clamps t to [0, 1].
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);

/// Wraps into [0, length).
float Repeat(float value, float length);
/// Goes up to length and back down.
float PingPong(float value, float length);

/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// Critically damped approach; `velocity` carries over between calls. Safe at times of 0.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed = kInfinity);

/// Conversions that saturate, and give 0 for NaN. Ties round to the even number.
int Truncate(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
inline float Round(float value) { return std::nearbyint(value); }

}  // namespace engine
