/*
 * Keeps a square of land as a grid of heights and a finer grid of painted texels, and turns both
 * into one mesh for each kind of ground. Shaping and painting change these grids at once, so a
 * call sees what earlier ones left, and slopes painted before a later grading keep their old
 * paint. Triangulate then picks grid corners from fine to coarse, moves the others onto the chosen
 * triangles and splits two big triangles down to them. After that, Height agrees with the mesh.
 */
#include "bake/places/builder/Terrain.h"

#include "bake/kit/Noise.h"
#include "bake/kit/Shapes.h"

namespace bake {
namespace {

/// How far, in metres, the triangles may stray from the heights: in play, and out of it.
constexpr float kTolerance = 0.16f;
constexpr float kOuterTolerance = 1.5f;
/// No triangle reaches further than this many cells from the middle of its long side.
constexpr int kLargestHalf = 8;
/// Paint with a narrower feather than this gets a clean edge in the mesh as well.
constexpr float kCrisp = 0.15f;
constexpr float kGrainSize = 4.5f;
constexpr float kHalfTrack = 0.9f;

Color ColorOf(const Ground& ground, Vec2 point) {
  const float drift = Noise(point / 13.0f, 2) + 0.5f * Noise(point / 3.7f, 3);
  return Lerp(ground.color, ground.patches, Ramp(-0.45f, 0.65f, drift))
      .Scaled(1.0f + 0.05f * Noise(point * 0.9f, 4));
}

/// Visits the corners that halve the long sides of triangles of one size, with half of that side.
void ForEachMiddle(int step, bool diagonal,
                   const std::function<void(glm::ivec2, glm::ivec2)>& visit) {
  for (int y = 0; y <= Terrain::kCells; y += step) {
    for (int x = 0; x <= Terrain::kCells; x += step) {
      const bool oddX = x / step % 2, oddY = y / step % 2;
      // The diagonals of neighbouring squares alternate. With step 1, the middle (1, 1) halves the
      // side from (0, 0) to (2, 2), and (3, 1) the one from (2, 2) to (4, 0). Height and
      // Triangulate count on this same pattern.
      if (diagonal && oddX && oddY) {
        visit({x, y}, {step, (x / (2 * step) + y / (2 * step)) % 2 ? -step : step});
      } else if (!diagonal && oddX != oddY) {
        visit({x, y}, {oddX * step, oddY * step});
      }
    }
  }
}

}  // namespace

Terrain::Terrain(float size, const std::function<float(Vec2)>& height, const Ground& ground)
    : size_(size),
      heights_(std::size_t{kCells + 1} * (kCells + 1)),
      kinds_(std::size_t{kTexels} * kTexels) {
  Reshape([&](Vec2 point, float) { return height(point); });
  Paint([](Vec2) { return -kInfinity; }, ground);
}

void Terrain::Reshape(const std::function<float(Vec2, float)>& height) {
  for (int y = 0; y <= kCells; ++y) {
    for (int x = 0; x <= kCells; ++x) {
      heights_[Index({x, y})] = height(PointOf({x, y}), heights_[Index({x, y})]);
    }
  }
}

Terrain& Terrain::Flatten(const Area& area, float height, float bank) {
  Reshape([&](Vec2 point, float old) { return Lerp(height, old, Ramp(0.0f, bank, area(point))); });
  return *this;
}

Path Terrain::Grade(const std::vector<Vec3>& points, float width, float bank) {
  const std::vector<Vec3> curve = Spline(points, 6);
  Path path = OnMap(curve);
  Reshape([&](Vec2 point, float old) {
    const Nearest nearest = NearestOn(path, point);
    // The whole part of `along` is the segment, its fraction the way along it. The last point
    // begins no segment, so the cap gives it the one before, with a fraction of 1. The subtraction
    // is unsigned, so the curve needs at least two points.
    const std::size_t i = std::min(static_cast<std::size_t>(nearest.along), curve.size() - 2);
    const float level = Lerp(curve[i].y, curve[i + 1].y, nearest.along - i);
    return Lerp(level, old, Ramp(0.0f, bank, nearest.distance - width * 0.5f));
  });
  return path;
}

void Terrain::Cover(const Area& area, float feather,
                    const std::function<void(int, int, Vec2, float)>& paint) {
  constexpr int kBlock = 8;
  const auto pointOf = [&](int x, int y) {
    return FromUv((Vec2(x, y) + 0.5f) / static_cast<float>(kTexels));
  };
  // One test at its middle decides whether a block is skipped, so the reach has to include the
  // feather, the noise on it and the way to the block's corners. On 256 m of land a block is 2 m
  // wide, and a feather of 1 gives 2 + 3 = 5 m.
  const float reach = feather * 2.0f + size_ / kTexels * kBlock * 1.5f;
  for (int top = 0; top < kTexels; top += kBlock) {
    for (int left = 0; left < kTexels; left += kBlock) {
      if (area(pointOf(left + kBlock / 2, top + kBlock / 2)) > reach) continue;
      for (int i = 0; i < kBlock * kBlock; ++i) {
        const int x = left + i % kBlock, y = top + i / kBlock;
        const Vec2 point = pointOf(x, y);
        const float cover =
            Ramp(feather, -feather, area(point) + Noise(point * 0.8f, 6) * feather * 0.8f);
        if (cover > 0.0f) paint(x, y, point, cover);
      }
    }
  }
}

Terrain& Terrain::Paint(const Area& area, const Ground& ground, float feather) {
  // Grounds that differ only in colour share their triangles.
  const std::size_t kind =
      std::ranges::find(grounds_, ground.grain, &Ground::grain) - grounds_.begin();
  if (kind == grounds_.size()) grounds_.push_back(ground);
  if (feather < kCrisp) edges_.push_back(area);
  Cover(area, feather, [&](int x, int y, Vec2 point, float cover) {
    colors_.At(x, y) = Lerp(colors_.At(x, y), ColorOf(ground, point), cover);
    if (cover > 0.35f) kinds_[y * kTexels + x] = static_cast<std::uint8_t>(kind);
  });
  return *this;
}

Terrain& Terrain::PaintSlopes(float steepness, const Ground& ground) {
  // Turns degrees into something like a distance, negative where the land is too steep. The
  // feather must not drop below kCrisp: edges_ would then keep this function after `steepness`,
  // which it refers to, is gone.
  return Paint([&](Vec2 point) { return (steepness - Slope(point)) * 0.15f; }, ground, 0.6f);
}

Terrain& Terrain::Stain(const Area& area, Color color, float feather) {
  Cover(area, feather, [&](int x, int y, Vec2, float cover) {
    colors_.Blend(x, y, color.WithAlpha(color.a * cover));
  });
  return *this;
}

Path Terrain::Road(const std::vector<Vec3>& points, float width, const Ground& ground) {
  Path path = Grade(points, width + 2.0f);
  Paint(Strip(path, width), ground, 0.8f);
  const Area centre = Strip(path, 0.0f);
  // Two ruts with their middles 0.9 m either side of the centre line: the value is negative from
  // 0.68 to 1.12 m, and the feather softens that.
  Stain([&](Vec2 point) { return std::abs(centre(point) - kHalfTrack) - 0.22f; },
        ground.color.Scaled(0.7f).WithAlpha(0.55f), 0.28f);
  return path;
}

Terrain& Terrain::Limit(Area area, float margin) {
  limit_ = std::move(area);
  margin_ = margin;
  return *this;
}

Terrain& Terrain::Cut(Area area) {
  // Copied before the next line moves it away, so the order matters. As an edge it draws vertices
  // to the rim, where Emit leaves out whole triangles.
  edges_.push_back(area);
  holes_.push_back(std::move(area));
  return *this;
}

bool Terrain::InHole(Vec2 point) const {
  return std::ranges::any_of(holes_, [&](const Area& hole) { return hole(point) < 0.0f; });
}

float Terrain::Height(Vec2 point) const {
  const Vec2 grid = glm::clamp(ToUv(point), 0.0f, 0.99999f) * static_cast<float>(kCells);
  const Corner cell(grid);
  Vec2 f = grid - Vec2(cell);
  // The cells' diagonals alternate, like a chessboard.
  const int flip = (cell.x + cell.y) % 2;
  if (flip) f.x = 1.0f - f.x;
  // Odd cells are mirrored in x, so one formula serves both diagonals. At f = (0.75, 0.25) the
  // weights are 0.25 for (0, 0), 0.5 for (1, 0) and 0.25 for (1, 1).
  const auto at = [&](int x, int y) { return heights_[Index(cell + Corner(x ^ flip, y))]; };
  const float side = f.x > f.y ? at(1, 0) : at(0, 1);
  return at(0, 0) + (side - at(0, 0)) * std::max(f.x, f.y) + (at(1, 1) - side) * std::min(f.x, f.y);
}

Vec3 Terrain::Normal(Vec2 point) const {
  const float step = size_ / kCells * 0.6f;
  return Normalized(Vec3(Height(point - Vec2(step, 0)) - Height(point + Vec2(step, 0)), 2.0f * step,
                         Height(point - Vec2(0, step)) - Height(point + Vec2(0, step))));
}

int Terrain::KindAt(Vec2 point) const {
  const Corner texel(glm::clamp(ToUv(point), 0.0f, 0.9999f) * static_cast<float>(kTexels));
  return kinds_[texel.y * kTexels + texel.x];
}

bool Terrain::NeedsVertex(Corner middle, Corner half) const {
  const Vec2 point = PointOf(middle), a = PointOf(middle - half), b = PointOf(middle + half);
  const float error =
      std::abs(heights_[Index(middle)] -
               (heights_[Index(middle - half)] + heights_[Index(middle + half)]) * 0.5f);
  if (std::max(std::abs(half.x), std::abs(half.y)) > kLargestHalf) return true;
  // When the limit is further off than half the side, the whole side is out of play, and outlines
  // and kinds no longer count.
  if (Beyond(point) > Distance(a, point)) return error > kOuterTolerance;
  // Ends on opposite sides of an outline mean that it crosses here. An end exactly on the outline
  // gives 0 and asks for no vertex, which suits edges on whole cells.
  const bool atEdge =
      std::ranges::any_of(edges_, [&](const Area& area) { return area(a) * area(b) < 0.0f; });
  const bool atBorder =
      half.x != 0 && half.y != 0 && (KindAt(a) != KindAt(point) || KindAt(b) != KindAt(point));
  return error > kTolerance || atEdge || atBorder;
}

// Right triangles are halved again and again. A vertex brings in the coarser ones that it hangs
// from, which is what keeps the mesh free of cracks.
std::vector<bool> Terrain::ChooseVertices() {
  std::vector<bool> used(heights_.size());
  const auto require = [&](Corner c) {
    if (c.x >= 0 && c.y >= 0 && c.x <= kCells && c.y <= kCells) used[Index(c)] = true;
  };
  for (int step = 1; step < kCells; step *= 2) {
    for (const bool diagonal : {false, true}) {
      ForEachMiddle(step, diagonal, [&](Corner middle, Corner half) {
        if (!used[Index(middle)] && !NeedsVertex(middle, half)) return;
        // A vertex needs the right-angled corners on both sides of its long side, which are
        // middles in the next coarser pass. Going from fine to coarse marks them before their own
        // turn: for (1, 1) at step 1 they are (0, 2) and (2, 0), visited at step 2.
        for (const int side : {-1, 0, 1}) require(middle + Corner(-half.y, half.x) * side);
      });
    }
  }
  // Waits until all choices are made, since it changes the heights they are judged by. Going from
  // coarse to fine, both ends of a side are final before its middle is put between them.
  for (int step = kCells / 2; step >= 1; step /= 2) {
    for (const bool diagonal : {true, false}) {
      ForEachMiddle(step, diagonal, [&](Corner middle, Corner half) {
        if (used[Index(middle)]) return;
        heights_[Index(middle)] =
            (heights_[Index(middle - half)] + heights_[Index(middle + half)]) * 0.5f;
      });
    }
  }
  return used;
}

void Terrain::Emit(Corner a, Corner b, Corner apex, const std::vector<bool>& used,
                   std::vector<Patch>& patches) const {
  const Corner middle = (a + b) / 2;
  // Integer halving fails this test on the diagonal of one cell: (0, 0) and (1, 1) give (0, 0), so
  // the smallest triangles end here. Each half takes a short side as its new long side and
  // `middle` as its apex, which keeps the winding.
  if (middle * 2 == a + b && used[Index(middle)]) {
    Emit(apex, a, middle, used, patches);
    Emit(b, apex, middle, used, patches);
    return;
  }
  const Vec2 centre = (PointOf(a) + PointOf(b) + PointOf(apex)) / 3.0f;
  // A large triangle may reach into play although its middle is well out of it.
  const bool inPlay = Beyond(centre) < Distance(centre, PointOf(a));
  if (InHole(centre) || !(inPlay || Has(centre))) return;
  const Vec3 facing = glm::abs(Normal(centre));
  for (const Corner& corner : {a, b, apex}) {
    const Vec2 point = PointOf(corner);
    const float y = heights_[Index(corner)];
    const Vec2 uv = facing.y > 0.62f ? point : Vec2(facing.x > facing.z ? point.y : point.x, -y);
    patches[KindAt(centre)].mesh.vertices.push_back(
        {AtHeight(point, y), Normal(point), uv / kGrainSize, ToUv(point)});
  }
}

std::vector<Terrain::Patch> Terrain::Triangulate() {
  const std::vector<bool> used = ChooseVertices();
  std::vector<Patch> patches;
  // Follows the order of grounds_, because Emit picks the patch by kind.
  for (const Ground& ground : grounds_) patches.push_back({ground});
  Emit({0, 0}, {kCells, kCells}, {kCells, 0}, used, patches);
  Emit({kCells, kCells}, {0, 0}, {0, kCells}, used, patches);
  return patches;
}

}  // namespace bake
