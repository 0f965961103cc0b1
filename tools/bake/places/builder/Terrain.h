#pragma once

#include <string_view>

#include "bake/kit/Image.h"
#include "bake/kit/Mesh.h"
#include "bake/places/builder/Area.h"

namespace bake {

/// A kind of ground.
struct Ground {
  std::string_view grain;  ///< Grass, Soil, Sand, Gravel, Rock, Slabs or Asphalt.
  Color color;
  Color patches;  ///< A second colour, which drifts through the first.
  std::string_view tag = "Dirt";
};

/// A square of land, centred on the origin. Shape and paint it in order, then hand it to a Place.
/// Its colours end up in the ground's lightmap, so any number of them blend at no cost.
class Terrain {
 public:
  static constexpr int kCells = 128;
  static constexpr int kTexels = 1024;

  /// The triangles of one kind of ground.
  struct Patch {
    Ground ground;
    Mesh mesh;
  };

  /// `size` is the length of a side: 256 m gives 2 m cells and 25 cm of paint and shadow.
  Terrain(float size, const std::function<float(Vec2)>& height, const Ground& ground);

  /// Levels an area, with banks `bank` metres wide around it.
  Terrain& Flatten(const Area& area, float height, float bank = 8.0f);
  /// Cuts and fills a way that is level across, through (x, y, z) points; returns its curve.
  Path Grade(const std::vector<Vec3>& points, float width, float bank = 6.0f);
  /// For paving, use a feather of 0.1 and put the edges on whole cells.
  Terrain& Paint(const Area& area, const Ground& ground, float feather = 1.0f);
  /// Paints whatever is steeper than that many degrees.
  Terrain& PaintSlopes(float steepness, const Ground& ground);
  /// Lays a colour on by its alpha, and keeps the grain: stains, scorches, painted lines.
  Terrain& Stain(const Area& area, Color color, float feather = 0.2f);
  /// Grades and paints a road with wheel ruts.
  Path Road(const std::vector<Vec3>& points, float width, const Ground& ground);
  /// Where play happens. Beyond it the land is coarser, then not solid, and after `margin` absent.
  Terrain& Limit(Area area, float margin = 30.0f);
  /// Leaves a hole, to the nearest cell.
  Terrain& Cut(Area area);

  float size() const { return size_; }
  float Height(Vec2 point) const;
  Vec3 At(Vec2 point) const { return AtHeight(point, Height(point)); }
  Vec3 Normal(Vec2 point) const;
  /// In degrees.
  float Slope(Vec2 point) const { return Angle(Normal(point), kUp); }
  /// The distance past the limit; negative within it.
  float Beyond(Vec2 point) const { return limit_ ? limit_(point) : -kInfinity; }
  bool Has(Vec2 point) const { return Beyond(point) < margin_ && !InHole(point); }

  /// Uses large triangles wherever they will do, and moves the heights onto them.
  std::vector<Patch> Triangulate();
  const Image& colors() const { return colors_; }
  Vec2 ToUv(Vec2 point) const { return point / size_ + 0.5f; }
  Vec2 FromUv(Vec2 uv) const { return (uv - 0.5f) * size_; }

 private:
  using Corner = glm::ivec2;

  static int Index(Corner corner) { return corner.y * (kCells + 1) + corner.x; }
  Vec2 PointOf(Corner corner) const { return FromUv(Vec2(corner) / static_cast<float>(kCells)); }
  int KindAt(Vec2 point) const;
  bool InHole(Vec2 point) const;
  void Reshape(const std::function<float(Vec2, float)>& height);
  /// Calls `paint` for each texel that the area touches, with how fully it does.
  void Cover(const Area& area, float feather,
             const std::function<void(int, int, Vec2, float)>& paint);
  bool NeedsVertex(Corner middle, Corner half) const;
  std::vector<bool> ChooseVertices();
  void Emit(Corner a, Corner b, Corner apex, const std::vector<bool>& used,
            std::vector<Patch>& patches) const;

  float size_;
  std::vector<float> heights_;
  Image colors_{kTexels, kTexels};
  std::vector<Ground> grounds_;
  std::vector<std::uint8_t> kinds_;  ///< For each texel, an index into `grounds_`.
  Area limit_;
  float margin_ = kInfinity;
  std::vector<Area> holes_;
  std::vector<Area> edges_;  ///< Whose outlines the triangles follow as closely as they can.
};

}  // namespace bake
