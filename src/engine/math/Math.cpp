/*
 * Scalar easing, wrapping and conversion. The angle functions build on DeltaAngle, which builds on
 * Repeat: they add the shortest turn to the starting angle, so their results are not wrapped and
 * can leave [0, 360).
 */
#include "engine/math/Math.h"

namespace engine {

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return Lerp(from, to, t * t * (3.0f - 2.0f * t));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
  // -90 over a length of 360 floors to -1 turn and gives 270.
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value rounds up to the length itself.
  return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

// For 5 and length 3: Repeat over 6 gives 5, which is 2 away from 3, so the result is 1.
float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360.0f);
  // From 350 to 10 gives 20; from 10 to 350 gives 340, hence -20.
  return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  if (deltaTime <= 0.0f) return current;
  constexpr float kShortestTime = 1e-4f;
  smoothTime = std::max(smoothTime, kShortestTime);

  // The exact solution of a critically damped spring over this step.
  const float stiffness = 2.0f / smoothTime;
  const float reach = maxSpeed * smoothTime;
  // The speed limit works by pulling the spring's goal to within reach of current; an infinite
  // limit clamps nothing.
  const float offset = Clamp(current - target, -reach, reach);
  const float drift = (velocity + stiffness * offset) * deltaTime;
  const float decay = std::exp(-stiffness * deltaTime);
  const float next = (current - offset) + (offset + drift) * decay;
  velocity = (velocity - stiffness * drift) * decay;

  // A step that crosses the real target ends on it, at rest.
  const bool overshot = (current - target) * (next - target) < 0.0f;
  if (!overshot) return next;
  velocity = 0.0f;
  return target;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed) {
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime,
                    maxSpeed);
}

int Truncate(float value) {
  // 2 to the 31st, which a float holds exactly, unlike the largest int. Casting a float beyond
  // int's range is undefined, so both ends are tested before the cast.
  constexpr float kLimit = 2147483648.0f;
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return std::numeric_limits<int>::max();
  if (value <= -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

int RoundToInt(float value) { return Truncate(Round(value)); }
int FloorToInt(float value) { return Truncate(std::floor(value)); }
int CeilToInt(float value) { return Truncate(std::ceil(value)); }

}  // namespace engine
