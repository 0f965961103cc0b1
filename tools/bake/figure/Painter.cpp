/*
 * Turns an unwrapped figure into a texture in two stages. The constructor rasterizes the triangles
 * in texture space, so that each covered texel knows its place and normal on the figure, and then
 * measures per shade group how much sky the texels see. `Paint` reads those texels without
 * changing them, so one painter can serve several skins. Texels point to triangles, and these to
 * solids, so both must outlive the painter.
 */
#include "bake/figure/Painter.h"

#include <map>

#include "bake/figure/Raster.h"
#include "bake/kit/Noise.h"

namespace bake::figure {
namespace {

// Paint spills this many pixels past a triangle's edges, so that filtered lookups near a seam do
// not pick up foreign colours.
constexpr float kGutter = 2.0f;
constexpr int kSkyDirections = 40;
constexpr int kDepthMapSize = 256;

/// How near the surface comes to a far light, seen from that light.
class DepthMap {
 public:
  // An orthographic view in which a larger depth is nearer the light. Scaling by the diagonal of
  // the bounds makes the group fit the map from whichever direction it is seen.
  DepthMap(const std::vector<const Triangle*>& triangles, const Bounds& bounds, Vec3 toLight)
      : center_(bounds.center()),
        scale_(kDepthMapSize / Length(bounds.size())),
        depths_(std::size_t{kDepthMapSize} * kDepthMapSize, -kInfinity) {
    // `toLight` must be a unit vector and not vertical, or this cross product vanishes. Sky
    // directions qualify: their y stays within 0.975 of zero.
    axes_ = {Normalized(Cross(toLight, kUp)), kZero, toLight};
    axes_[1] = Cross(axes_[0], toLight);
    for (const Triangle* triangle : triangles) {
      const auto at = [&](int i) { return Project(triangle->corners[i].point.position); };
      const Vec3 a = at(0), b = at(1), c = at(2);
      Rasterize(a, b, c, kDepthMapSize, kDepthMapSize, 0.0f, [&](int x, int y, Vec3 weights) {
        float& depth = depths_[y * kDepthMapSize + x];
        depth = std::max(depth, Weighted(weights, a.z, b.z, c.z));
      });
    }
  }

  // The point is lifted 1.1 cells along its normal and allowed half a cell of depth, or a surface
  // would shade itself through rounding. The clamp covers points lifted past the map's edge.
  bool Lights(Vec3 position, Vec3 normal) const {
    const Vec3 p = Project(position + normal * (1.1f / scale_));
    const auto cell = [](float v) { return std::clamp(static_cast<int>(v), 0, kDepthMapSize - 1); };
    return p.z + 0.5f >= depths_[cell(p.y) * kDepthMapSize + cell(p.x)];
  }

 private:
  // All three results are in cells, depth included, and the centre of the bounds lands on 128.
  Vec3 Project(Vec3 position) const {
    const Vec3 p = (position - center_) * scale_;
    return Vec3(Dot(p, axes_[0]), Dot(p, axes_[1]), Dot(p, axes_[2])) + kDepthMapSize / 2.0f;
  }

  Vec3 center_;
  float scale_;
  std::array<Vec3, 3> axes_;
  std::vector<float> depths_;
};

/// Spread evenly over the sphere.
Vec3 SkyDirection(int index) {
  constexpr float kGoldenAngle = 137.508f;
  // Equal steps in height cut a sphere into bands of equal area, here from 0.975 down to -0.975,
  // while the golden angle keeps successive directions from lining up.
  const float y = 1.0f - 2.0f * (index + 0.5f) / kSkyDirections;
  const float radius = std::sqrt(1.0f - y * y);
  return {radius * Cos(index * kGoldenAngle), y, radius * Sin(index * kGoldenAngle)};
}

// The third colour goes on first and the second covers it. The narrow ramps give the patches crisp
// edges, and the shifted position keeps the two layers from coinciding.
Color Blotches(const Finish& finish, Vec3 p) {
  const Color under = Lerp(finish.color, finish.third, Ramp(0.14f, 0.18f, Fractal(p, 2, 7)));
  return Lerp(under, finish.second, Ramp(0.1f, 0.14f, Fractal(p + 3.7f, 2, 3)));
}

// Gives a whole cell one noise value, hence blocks with hard edges. The 0.37 moves cell borders
// away from zero, where a flat face would otherwise flicker between two cells.
Vec3 Snapped(Vec3 p) {
  return {std::floor(p.x + 0.37f), std::floor(p.y + 0.37f), std::floor(p.z + 0.37f)};
}

// Patterns are looked up by place on the figure, not on the texture, so they run on across seams.
// A scale of 2 doubles their size; it must not be zero.
Color PatternColor(const Finish& finish, Vec3 position) {
  const Vec3 p = position / finish.scale;
  switch (finish.pattern) {
    case Pattern::Plain:
      return finish.color.Scaled(1.0f + 0.06f * Noise(p * 0.3f));
    case Pattern::Cloth:
      return finish.color.Scaled(1.0f + 0.17f * Fractal(p * Vec3(0.12f, 0.32f, 0.12f), 2));
    case Pattern::Camo:
      return Blotches(finish, p * Vec3(0.2f, 0.3f, 0.2f));
    case Pattern::Digital:
      return Blotches(finish, Snapped(p * 1.6f) * 0.21f);
    case Pattern::Tiger:
      return Blotches(finish, Vec3(p.x * 0.12f, p.y * 0.13f, p.z * 0.55f + p.y * 0.3f));
    case Pattern::Splinter:
      return Blotches(
          finish,
          Snapped(Vec3(p.x + p.y * 0.6f, p.y - p.z * 0.45f, p.z + p.y * 0.8f) * 0.3f) * 0.77f);
    // The noise changes about 19 times more slowly along z, which draws the grain out in that
    // direction.
    case Pattern::Wood:
      return Lerp(finish.color, finish.second,
                  0.35f + 0.75f * Fractal(p * Vec3(1.3f, 1.3f, 0.07f), 3));
    case Pattern::Stipple:
      return Lerp(finish.color, finish.second,
                  0.4f + 0.6f * std::sin(p.y * 9.0f) * std::sin((p.z + p.x) * 9.0f));
    // Two sets of stripes, four units from one to the next, add up to 0, 0.5 or 1. At p.y = 1 the
    // first gives 0.5, and where the other sum is 3 the second gives 0, so the colours mix evenly.
    case Pattern::Check:
      return Lerp(finish.color, finish.second,
                  0.5f * (Fraction(p.y * 0.25f) < 0.5f) +
                      0.5f * (Fraction((p.x + p.z * 0.5f) * 0.25f) < 0.5f));
    // Veins appear where the noise passes through zero: the ramp runs backwards, full below 0.03
    // and gone above 0.07.
    case Pattern::Marble:
      return Lerp(Lerp(finish.color, finish.third, 0.4f + Noise(p * 0.1f)), finish.second,
                  Ramp(0.07f, 0.03f, std::abs(Fractal(p * 0.22f, 2, 5))));
  }
  return finish.color;
}

Color Marked(Color color, const Mark& mark, Vec3 position, Vec3 normal) {
  if ((mark.view == View::Front && normal.z < 0.0f) || (mark.view == View::Back && normal.z > 0.0f))
    return color;
  Vec2 p = mark.view == View::Side
               ? Vec2(position.z, position.y)
               : (mark.view == View::Top ? Vec2(position.z, position.x) : Vec2(position));
  p -= mark.center;
  // Moves the point into the frame of the nearest repeat. With a step of (2, 0) and a count of 3,
  // x = 3.4 gives 1.7, rounds to repeat 2 and leaves -0.6. A single mark skips this, as its step
  // may be zero.
  if (mark.count > 1)
    p -=
        mark.step * Clamp(Round(Dot(p, mark.step) / SqrLength(mark.step)), 0.0f, mark.count - 1.0f);
  if (mark.tilt != 0.0f) {
    p = {p.x * Cos(mark.tilt) + p.y * Sin(mark.tilt), p.y * Cos(mark.tilt) - p.x * Sin(mark.tilt)};
  }
  // Signed distance to the rounded outline, negative inside. For a size of (4, 2) and a rounding
  // of 0.5, the point (3, 0) gives q = (1.5, -0.5) and a distance of 1; the centre gives -1.
  const Vec2 q = Vec2(std::abs(p.x), std::abs(p.y)) - mark.size / 2.0f + mark.rounding;
  const float distance = Length(Vec2(std::max(q.x, 0.0f), std::max(q.y, 0.0f))) +
                         std::min(std::max(q.x, q.y), 0.0f) - mark.rounding;
  color =
      Lerp(color, mark.color.WithAlpha(1.0f), mark.color.a * Ramp(mark.blur, -mark.blur, distance));
  // A positive depth darkens the rim where p.y is positive and brightens it elsewhere, by up to
  // 45%; a negative depth swaps the two, and zero leaves the rim alone.
  const float rim = Ramp(0.1f + 0.3f * std::abs(mark.depth), 0.0f, std::abs(distance));
  return color.Scaled(
      1.0f - rim * (p.y * mark.depth > 0.0f ? 0.45f : (mark.depth != 0.0f ? -0.45f : 0.0f)));
}

/// Soft studio reflections, which make metal read as metal under any light.
float Sheen(Vec3 normal) {
  // Folding x makes the left and right sides catch the same highlights.
  const Vec3 n{std::abs(normal.x), normal.y, normal.z};
  return 0.2f * Ramp(0.86f, 0.99f, Dot(n, {0.62f, 0.77f, -0.15f})) + 0.06f * Ramp(0.5f, 1.0f, n.y) +
         0.05f * Ramp(0.9f, 1.0f, Dot(n, {0.85f, -0.52f, 0.0f}));
}

Color Shade(const Painter::Texel& texel, const Finish& finish) {
  const Vec3 p = texel.position;
  Color color = PatternColor(finish, p);
  float light = 0.0f;
  if (finish.gloss > 0.0f) {
    light = Sheen(texel.normal) * (1.0f + 0.5f * Noise(p * Vec3(0.8f, 0.8f, 0.12f)));
    if (texel.triangle->bevel) light += 0.04f + 0.16f * Ramp(0.0f, 0.5f, Fractal(p * 0.8f, 2));
    light *= finish.gloss;
  }
  color = Lerp(color, Color::Hex(0xF2F6FF), light);
  // Marks go on after the gloss, so highlights do not wash them out, and later marks cover earlier
  // ones. The occlusion below darkens everything alike.
  for (const Mark& mark : texel.triangle->solid->marks)
    color = Marked(color, mark, p, texel.normal);
  return color.Scaled(Lerp(0.42f, 1.06f, texel.openness));
}

/// Steps too small to see, which make the file much smaller.
Color Posterized(Color color) {
  constexpr float kLevels = 51.0f;
  const auto level = [](float value) { return std::floor(value * kLevels + 0.5f) / kLevels; };
  // Red and blue are kept as rounded offsets from the rounded green. Green 0.5 becomes 26/51, and
  // red 0.52, one step above it, becomes 27/51.
  const float green = level(color.g);
  return {green + level(color.r - color.g), green, green + level(color.b - color.g)};
}

}  // namespace

Painter::Painter(const Figure& figure, const std::vector<Triangle>& triangles, int width,
                 int height)
    : width_(width), height_(height), texels_(static_cast<std::size_t>(width) * height) {
  std::map<int, std::vector<const Triangle*>> groups;
  const Vec2 size(width, height);
  for (const Triangle& triangle : triangles) {
    // Distant forms borrow texels, so painting them here would overwrite the surface they borrow
    // from.
    if (figure.nodes[triangle.solid->node].distant) continue;
    groups[triangle.solid->shadeGroup].push_back(&triangle);
    const Corner &a = triangle.corners[0], &b = triangle.corners[1], &c = triangle.corners[2];
    Rasterize(
        a.uv * size, b.uv * size, c.uv * size, width, height, kGutter, [&](int x, int y, Vec3 w) {
          Texel& texel = texels_[y * width + x];
          const float inside = std::min({w.x, w.y, w.z});
          // Where gutters overlap, the texel goes to the triangle it lies deepest in, whatever the
          // order of drawing.
          if (inside <= texel.inside) return;
          // In the gutter a weight is negative; this pulls the sample back onto the triangle.
          // (-0.2, 0.5, 0.7) becomes (0, 0.42, 0.58).
          w = {std::max(w.x, 0.0f), std::max(w.y, 0.0f), std::max(w.z, 0.0f)};
          w /= w.x + w.y + w.z;
          texel = {&triangle, Weighted(w, a.point.position, b.point.position, c.point.position),
                   Normalized(Weighted(w, a.normal, b.normal, c.normal)), inside};
        });
  }
  // Runs once all texels have their final owners, since occlusion is measured at the owner's
  // surface.
  for (const auto& [id, group] : groups) Occlude(group);
}

void Painter::Occlude(const std::vector<const Triangle*>& group) {
  Bounds bounds;
  for (const Triangle* triangle : group) {
    for (const Corner& corner : triangle->corners) bounds.Include(corner.point.position);
  }
  std::vector<DepthMap> maps;
  std::vector<Vec3> directions;
  for (int i = 0; i < kSkyDirections; ++i) {
    directions.push_back(SkyDirection(i));
    maps.emplace_back(group, bounds, directions.back());
  }
  const Texel* measured = nullptr;
  for (Texel& texel : texels_) {
    if (!texel.triangle || texel.triangle->solid->shadeGroup != group[0]->solid->shadeGroup)
      continue;
    // Occlusion is soft, so a few texels in a row share one measurement.
    if (measured && measured->triangle == texel.triangle && &texel - measured < 3) {
      texel.openness = measured->openness;
      continue;
    }
    // Moves only on a fresh measurement, so one result serves at most three texels and cannot
    // creep along a row.
    measured = &texel;
    float seen = 0.0f, all = 0.0f;
    for (int i = 0; i < kSkyDirections; ++i) {
      const float facing = Dot(texel.normal, directions[i]);
      if (facing <= 0.0f) continue;
      // Directions count by how squarely the surface faces them. If one at 1 is open and one at
      // 0.5 is blocked, the openness is 1 / 1.5, or 0.67.
      all += facing;
      if (maps[i].Lights(texel.position, texel.normal)) seen += facing;
    }
    if (all > 0.0f) texel.openness = seen / all;
  }
}

Image Painter::Paint(const std::optional<Finish>& skin) const {
  Image image(width_, height_);
  // Unused texels repeat the last colour, so that small mipmaps are not tinted by a background.
  Color color = colors::kGrey;
  for (int i = 0; i < width_ * height_; ++i) {
    if (const Triangle* triangle = texels_[i].triangle) {
      const Finish& own = triangle->solid->finish;
      // A skin replaces the finish alone; the solid's marks and the measured openness still apply.
      color = Posterized(Shade(texels_[i], skin && own.takesSkin ? *skin : own));
    }
    image.At(i % width_, i / width_) = color;
  }
  return image;
}

}  // namespace bake::figure
