/*
 * Direction, rotation and matrix helpers on top of glm. Normalizing goes through Direction, which
 * turns tiny vectors into zero; callers test for that zero and fall back instead of dividing by
 * almost nothing. Rotations are built from an angle and an axis, or from three perpendicular
 * matrix columns.
 */
#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

/// Shorter vectors have no usable direction.
constexpr float kTiny = 1e-5f;

template <class V>
V Direction(V v) {
  const float length = Length(v);
  return length > kTiny ? v / length : V(0.0f);
}

template <class V>
V Shortened(V v, float maxLength) {
  const float length = Length(v);
  return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

/// The axis that turns one unit vector towards another; any perpendicular if they are in line.
Vec3 TurnAxis(Vec3 from, Vec3 to) {
  const Vec3 axis = Direction(Cross(from, to));
  if (axis != kZero) return axis;
  // The cross product is zero here, so any helper not parallel to from will do: up, or right once
  // from is within about 26 degrees of vertical.
  return Direction(ProjectOnPlane(std::abs(from.y) < 0.9f ? kUp : kRight, from));
}

}  // namespace

Vec2 Normalized(Vec2 v) { return Direction(v); }
Vec3 Normalized(Vec3 v) { return Direction(v); }
Vec2 ClampLength(Vec2 v, float maxLength) { return Shortened(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Shortened(v, maxLength); }

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const float distance = Distance(current, target);
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + (target - current) * (maxDistance / distance);
}

// A zero onto gives zero, so ProjectOnPlane with a zero normal returns v unchanged.
Vec3 Project(Vec3 v, Vec3 onto) {
  const Vec3 axis = Direction(onto);
  return axis * Dot(v, axis);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

float Angle(Vec3 a, Vec3 b) {
  if (SqrLength(a) == 0.0f || SqrLength(b) == 0.0f) return 0.0f;
  // Works for vectors of unequal length, and stays precise near 0 and 180, where an arc cosine
  // would not.
  return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float Yaw(Vec3 direction) {
  // x comes first so that z is heading 0: (-1, 0, 0) gives -90, wrapped to 270.
  return Repeat(std::atan2(direction.x, direction.z) * kRadToDeg, 360.0f);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  const Vec3 start = Direction(from);
  const Vec3 end = Direction(to);
  if (start == kZero || end == kZero) return Lerp(from, to, t);
  const Quat turn = AngleAxis(Angle(start, end) * Clamp01(t), TurnAxis(start, end));
  return turn * start * Lerp(Length(from), Length(to), t);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  // Limits the distance as a whole, not per axis, so the limit does not bend the path. Skipped
  // when there is no limit, as infinity times a smoothTime of 0 is NaN.
  if (maxSpeed != kInfinity) target = MoveTowards(current, target, maxSpeed * smoothTime);
  for (int axis = 0; axis < 3; ++axis) {
    current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
  }
  return current;
}

Quat Euler(float pitch, float yaw, float roll) {
  return glm::angleAxis(yaw * kDegToRad, kUp) * glm::angleAxis(pitch * kDegToRad, kRight) *
         glm::angleAxis(roll * kDegToRad, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0];
  const Vec3 forward = axes[2];
  const float level = Length(Flat(forward));
  Vec3 angles{std::atan2(-forward.y, level), 0.0f, 0.0f};
  // Near vertical, forward.x and forward.z are too small to give a heading; roll then stays 0 and
  // yaw takes the whole turn.
  if (level > 1e-4f) {
    angles.y = std::atan2(forward.x, forward.z);
    angles.z = std::atan2(right.y, axes[1].y);
  } else {
    // Straight up or down, yaw and roll are one and the same turn.
    angles.y = std::atan2(-right.z, right.x);
  }
  for (int axis = 0; axis < 3; ++axis) angles[axis] = Repeat(angles[axis] * kRadToDeg, 360.0f);
  return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Direction(axis);
  return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Direction(forward);
  if (forward == kZero) return kNoRotation;
  const Vec3 right = Direction(Cross(up, forward));
  if (right == kZero) return FromToRotation(kForward, forward);
  // The columns are right, up and forward; up is rebuilt so that all three are perpendicular even
  // if the given one leaned.
  return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Direction(from);
  to = Direction(to);
  return AngleAxis(Angle(from, to), TurnAxis(from, to));
}

Quat Normalized(Quat q) { return glm::normalize(q); }

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation; flipping the sign on a negative dot takes the shorter way.
  return Normalized(from * (1.0f - t) + to * (glm::dot(from, to) < 0.0f ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) { return Normalized(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Testing for 0 avoids a division by zero when maxDegrees is negative.
  return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A unit quaternion holds half the angle, hence the 2. A 270-degree turn has a w of about
  // -0.707; its absolute value yields 90, the shorter way round.
  return 2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scales first, then rotates, then moves: each column is a rotated axis times its own scale, and
  // the last is the position.
  return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f),
          Vec4(axes[2] * scale.z, 0.0f), Vec4(position, 1.0f)};
}

}  // namespace engine
