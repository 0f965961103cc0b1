/*
 * Makes repeatable random numbers and points: Next steps and scrambles a 64-bit state, and the
 * ranges and shapes scale its output, so one seed and one order of calls give one sequence. The
 * game's shared stream lives in Stream, and Seed replaces it.
 */
#include "engine/core/Random.h"

namespace engine {

// SplitMix64, written out because the standard distributions differ between libraries.
std::uint32_t RandomStream::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15u;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
  return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomStream::Range(float low, float high) {
  constexpr float kLargest = (1 << 24) - 1;
  // 24 bits fit a float exactly, so the share can reach both 0 and 1.
  return Lerp(low, high, static_cast<float>(Next() >> 8) / kLargest);
}

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  // Widened before subtracting, since the difference can overflow an int. With a span of 6, a draw
  // of 0x80000000 gives low + 3.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>((Next() * span) >> 32));
}

Vec3 RandomStream::OnUnitSphere() {
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2.0f * kPi);
  const float radius = std::sqrt(1.0f - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
  // Volume grows with the cube of the radius, so the cube root keeps points from crowding the
  // centre.
  const float radius = std::cbrt(Range(0.0f, 1.0f));
  return OnUnitSphere() * radius;
}

Vec2 RandomStream::InsideUnitCircle() {
  const float radius = std::sqrt(Range(0.0f, 1.0f));
  const float angle = Range(0.0f, 2.0f * kPi);
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

namespace random {

RandomStream& Stream() {
  static RandomStream stream;
  return stream;
}

void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }

}  // namespace random
}  // namespace engine
