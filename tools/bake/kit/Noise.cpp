/*
 * Makes repeatable noise out of `Hash`, with no tables or stored state. `GradientNoise` blends
 * slopes hashed at the corners of a grid square, and the smooth noises are all layers or slices of
 * it. The tiling kinds wrap grid coordinates before hashing, so opposite edges meet.
 */
#include "bake/kit/Noise.h"

namespace bake {
namespace {

constexpr int kNoPeriod = 1 << 20;

// The cast cuts towards zero, so -1.5 gives -1 and needs one less, while -2 is already right.
int Floor(float value) {
  const int whole = static_cast<int>(value);
  return value < whole ? whole - 1 : whole;
}
// In C++ -1 % 4 is -1; adding the period makes it 3.
int Wrap(int value, int period) { return (value % period + period) % period; }
// Flat at 0 and 1, so that no creases show along the grid lines.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float GradientNoise(Vec2 point, int periodX, int periodY, int seed) {
  const int x = Floor(point.x);
  const int y = Floor(point.y);
  const Vec2 f = point - Vec2(x, y);
  const auto corner = [&](int dx, int dy) {
    const float pick = Hash(Wrap(x + dx, periodX), Wrap(y + dy, periodY), seed);
    // The lower bits of the same hash give the second component.
    const Vec2 slope{pick * 2.0f - 1.0f, Fraction(pick * 4096.0f) * 2.0f - 1.0f};
    return Dot(slope, f - Vec2(dx, dy));
  };
  const float across = Fade(f.x);
  return 2.0f * Lerp(Lerp(corner(0, 0), corner(1, 0), across),
                     Lerp(corner(0, 1), corner(1, 1), across), Fade(f.y));
}

template <class Layer>
float Octaves(int octaves, Layer layer) {
  float sum = 0.0f;
  // Three layers weigh 1, 0.5 and 0.25.
  for (int i = 0; i < octaves; ++i) sum += layer(1 << i) / static_cast<float>(1 << i);
  return octaves > 1 ? sum * 0.8f : sum;
}

}  // namespace

float Hash(int x, int y, int seed) {
  // Unsigned, so that overflow wraps round.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u +
                    static_cast<std::uint32_t>(y) * 0xD8163841u +
                    static_cast<std::uint32_t>(seed) * 0xCB1AB31Fu + 0x9E3779B9u;
  h = (h ^ (h >> 16)) * 0x7FEB352Du;
  h = (h ^ (h >> 15)) * 0x846CA68Bu;
  // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>((h ^ (h >> 16)) >> 8) / 16777216.0f;
}

float Noise(Vec2 point, int seed) { return GradientNoise(point, kNoPeriod, kNoPeriod, seed); }

float Noise(Vec3 point, int seed) {
  const int z = Floor(point.z);
  const auto slice = [&](int at) {
    // Noise is zero at grid points, so each slice is shifted to keep those from lining up.
    return Noise(Vec2(point) + Vec2(0.37f, 0.61f) * static_cast<float>(at), seed + at * 131);
  };
  return Lerp(slice(z), slice(z + 1), Fade(point.z - z));
}

float Fractal(Vec2 point, int octaves, int seed) {
  return Octaves(octaves, [&](int n) { return Noise(point * static_cast<float>(n), seed + n); });
}

float Fractal(Vec3 point, int octaves, int seed) {
  return Octaves(octaves, [&](int n) { return Noise(point * static_cast<float>(n), seed + n); });
}

float TileNoise(Vec2 uv, int across, int down, int octaves, int seed) {
  return Octaves(octaves, [&](int n) {
    const Vec2 shift{Hash(n, seed), Hash(seed, n, 1)};
    // Whole multiples of the counts keep every layer repeating over the unit square.
    return GradientNoise(uv * Vec2(across * n, down * n) + shift, across * n, down * n, seed + n);
  });
}

Cell TileCells(Vec2 uv, int across, int down, int seed) {
  const Vec2 point = uv * Vec2(across, down);
  Cell cell{kInfinity, 0.0f, 0.0f, {}};
  float second = kInfinity;
  for (int y = Floor(point.y) - 1; y <= Floor(point.y) + 1; ++y) {
    for (int x = Floor(point.x) - 1; x <= Floor(point.x) + 1; ++x) {
      const int column = Wrap(x, across);
      const int row = Wrap(y, down);
      const Vec2 offset =
          point - Vec2(x + Hash(column, row, seed), y + Hash(column, row, seed + 1));
      const float distance = Length(offset);
      // Must come before `cell` changes: with 0.5 nearest, a new 0.3 makes 0.5 the second.
      second = std::min(second, std::max(distance, cell.centre));
      if (distance < cell.centre) cell = {distance, 0.0f, Hash(column, row, seed + 2), offset};
    }
  }
  cell.edge = second - cell.centre;
  return cell;
}

}  // namespace bake
