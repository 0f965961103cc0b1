#include "bake/places/highlands/Cavern.h"

namespace bake {
namespace {

using Cell3 = glm::ivec3;

constexpr float kCell = 1.5f;
constexpr float kVaultRadius = 1.6f;
constexpr float kRoughness = 0.4f;
/// Cells from one below the floor upward, which allows for 12 m of headroom.
constexpr int kLayers = 11;

/// A grid that follows the floor, and knows where the rock is.
class Rockbed {
 public:
  Rockbed(const Terrain& floor, const Area& plan, const std::function<float(Vec2)>& headroom)
      : floor_(floor), side_(static_cast<int>(floor.size() / kCell)) {
    for (int i = 0; i < side_ * side_; ++i) {
      const Vec2 point = OnMap(ToWorld(Vec3(i % side_, 0, i / side_)));
      const float wall = plan(point);
      for (int layer = 0; layer < kLayers; ++layer) {
        const float y = (layer - 0.5f) * kCell;
        const Vec2 out = Vec2(wall, y - headroom(point)) + kVaultRadius;
        const float depth =
            Length(glm::max(out, 0.0f)) + std::min(std::max(out.x, out.y), 0.0f) - kVaultRadius;
        depths_.push_back(depth + Noise(AtHeight(point, y) / 2.6f, 4) * kRoughness);
      }
    }
  }

  /// One quad across every edge of the grid that runs from air into rock.
  Mesh Faces() const {
    Mesh mesh;
    for (int i = 0; i < side_ * side_ * kLayers; ++i) {
      const Cell3 at{i / kLayers % side_, i % kLayers, i / kLayers / side_};
      if (std::min({at.x, at.y, at.z}) < 1 || std::max(at.x, at.z) > side_ - 2 ||
          at.y > kLayers - 2)
        continue;
      for (int axis = 0; axis < 3; ++axis) {
        Cell3 along{0}, u{0}, v{0};
        along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
        if (IsRock(at) == IsRock(at + along)) continue;
        if (!IsRock(at)) std::swap(u, v);
        mesh.AddQuad(Corner(at - u - v), Corner(at - v), Corner(at), Corner(at - u));
      }
    }
    return mesh;
  }

 private:
  float Depth(Cell3 at) const { return depths_[(at.z * side_ + at.x) * kLayers + at.y]; }
  bool IsRock(Cell3 at) const { return Depth(at) > 0.0f; }

  Vec3 ToWorld(Vec3 grid) const {
    return floor_.At(OnMap(grid) * kCell - floor_.size() * 0.5f) + kUp * (grid.y - 0.5f) * kCell;
  }

  /// The middle of the places where the rock's surface cuts a cell's edges.
  Vec3 Corner(Cell3 cell) const {
    Vec4 sum{0.0f};
    for (int i = 0; i < 12; ++i) {
      const int axis = i / 4;
      Cell3 from = cell;
      from[(axis + 1) % 3] += i % 2;
      from[(axis + 2) % 3] += i / 2 % 2;
      Cell3 to = from;
      ++to[axis];
      if (IsRock(from) == IsRock(to)) continue;
      sum += Vec4(Lerp(Vec3(from), Vec3(to), InverseLerp(Depth(from), Depth(to), 0.0f)), 1.0f);
    }
    Vec3 grid = Vec3(sum) / sum.w;
    // The lowest course reaches into the floor, so that no gap shows.
    if (cell.y == 0) grid.y = 0.25f;
    return ToWorld(grid);
  }

  const Terrain& floor_;
  int side_;
  std::vector<float> depths_;  ///< How far into the rock each point lies.
};

}  // namespace

Piece Cavern(const Terrain& floor, const Area& plan, const std::function<float(Vec2)>& headroom,
             Color color) {
  Mesh rock = Rockbed(floor, plan, headroom).Faces();
  rock.Paint([&](const Vertex& v) {
    return color.Scaled(1.0f + 0.14f * Noise(v.position * Vec3(0.1f, 0.7f, 0.1f)));
  });
  return Piece().Solid(rock, finish::kRock.Tiled(3.5f));
}

}  // namespace bake
