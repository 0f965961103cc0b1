/*
 * Turns finishes into materials and fits a mesh's uv to one picture of an atlas.
 */
#include "bake/pieces/Finishes.h"

namespace bake {
namespace {

Mesh InAtlas(int index, int rows, Mesh mesh) {
  constexpr int kColumns = 4;
  constexpr float kMargin = 0.015f;
  const Vec2 cell{1.0f / kColumns, 1.0f / rows};
  // The margin keeps neighbouring pictures from bleeding in. Sign::Medical, index 4, is in column
  // 0 of row 1: its uv starts at (0.00375, 0.25375) and spans 0.2425.
  const Vec2 corner = (Vec2(index % kColumns, index / kColumns) + kMargin) * cell;
  return mesh.MapUv(cell * (1.0f - 2.0f * kMargin), corner);
}

}  // namespace

Material Finish::material() const {
  return {.texture = std::string(texture),
          .shading = glows ? Shading::Unlit : Shading::Lit,
          .alpha = cutout ? Alpha::Mask : Alpha::Opaque,
          .doubleSided = cutout};
}

Mesh Showing(Leaf leaf, Mesh mesh) { return InAtlas(static_cast<int>(leaf), 2, std::move(mesh)); }
Mesh Showing(Sign sign, Mesh mesh) { return InAtlas(static_cast<int>(sign), 4, std::move(mesh)); }

}  // namespace bake
