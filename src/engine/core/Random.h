#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/Vector.h"

namespace engine {

/// A seeded sequence of its own, for looks that must not disturb the game's (particles, baking).
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

  /// Both ends included.
  float Range(float low, float high);
  /// `high` excluded; `low` when the range is empty.
  int Range(int low, int high);
  Vec3 OnUnitSphere();
  Vec3 InsideUnitSphere();
  Vec2 InsideUnitCircle();

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

/// The game's one random source.
namespace random {

void Seed(std::uint64_t seed);
RandomStream& Stream();

/// Both ends included.
inline float Range(float low, float high) { return Stream().Range(low, high); }
/// `high` excluded; `low` when the range is empty.
inline int Range(int low, int high) { return Stream().Range(low, high); }
inline float Value() { return Range(0.0f, 1.0f); }
inline Vec3 OnUnitSphere() { return Stream().OnUnitSphere(); }
inline Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
inline Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }

/// Any one item; throws on an empty list.
template <class List>
auto& Pick(List& list) {
  return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace random
}  // namespace engine
