/*
 * Collects what one view draws and sorts it for drawing. Gather has the renderers submit
 * themselves; they add mesh sections through AddMesh, or open a run with BeginSprites and fill it
 * with AddQuad or AddSprite. A run grows the last item, so no other item may be added until it is
 * complete. Items keep plain pointers to renderers, materials and textures, which must outlive the
 * list.
 */
#include "engine/render/DrawList.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureData.h"

namespace engine {
namespace {

using Stage = DrawList::Stage;

/// Something narrower than this share of its distance would cover a pixel or two.
constexpr float kSmallestVisible = 0.003f;

Stage StageOf(const Material& material) {
  if (material.onTop) return Stage::OnTop;
  // A colour alpha below 1 is enough to blend, even for a cutout material.
  const bool blended = material.blend == Blend::Alpha || material.color.a < 1.0f;
  if (blended && material.shading == Shading::Water) return Stage::Water;
  if (blended || material.shading == Shading::Additive) return Stage::Blended;
  return material.blend == Blend::Cutout ? Stage::Cutout : Stage::Solid;
}

bool DrawsBefore(const DrawList::Item& a, const DrawList::Item& b) {
  // Stages compare by their place in the enum, so reordering it changes the drawing order.
  if (a.stage != b.stage) return a.stage < b.stage;
  // Marks lie flat on other things, so they need no order, and equal ones can share a batch.
  if (a.stage == Stage::Marks) return a.spriteTexture->path() > b.spriteTexture->path();
  return a.stage <= Stage::Cutout ? a.distance < b.distance : a.distance > b.distance;
}

}  // namespace

std::array<std::uint8_t, 4> ToBytes(Color color) {
  const auto byte = [](float v) {
    // Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::Gather() {
  for (Renderer* renderer : Renderer::All()) {
    if (view.layers & MaskOf(renderer->object().layer())) renderer->Submit(*this);
  }
  // Sorting moves only the items: sprite sections hold offsets into `spriteVertices`, which stays
  // as it is.
  std::ranges::stable_sort(items, DrawsBefore);
}

void DrawList::AddMesh(const MeshRenderer& renderer, const Bounds& bounds, Take take) {
  const float nearest = DistanceToBox(bounds, view.eye);
  const float width = Length(bounds.size());
  // `width` is the box's diagonal. At zoom 1 and a distance of 100, anything under 0.3 is dropped,
  // along with its shadow.
  if (!view.orthographic && width < nearest * view.zoom * kSmallestVisible) return;
  // Being seen and casting are judged apart, since a thing out of view can still throw its shadow
  // into it.
  const bool seen = take != Take::Shadow && view.Sees(bounds);
  const bool mayCast = take != Take::Seen && renderer.castsShadow && nearest < shadowReach;
  if (!seen && !mayCast) return;

  const float middle = Distance(bounds.center(), view.eye);
  int index = 0;
  for (const Mesh::Section& section : renderer.mesh->sections) {
    // Sections past the last material reuse it: with two materials, four sections take 0, 1, 1 and
    // 1.
    const Material* material =
        renderer.sharedMaterial(std::min(index++, renderer.materialCount() - 1)).get();
    if (!material || material->color.a <= 0.0f) continue;
    const Stage stage = StageOf(*material);
    const Item item{stage, middle, &renderer, material, section, bounds};
    if (seen) items.push_back(item);
    if (mayCast && stage == Stage::Solid && material->shading == Shading::Lit) {
      casters.push_back(item);
    }
  }
}

void DrawList::BeginSprites(const Texture& texture, Shading shading, Vec3 center, Stage stage) {
  // The light is sampled once, at the centre, and AddQuad multiplies it into each corner's colour.
  spriteLight_ = shading == Shading::Lit ? lighting.At(center) : colors::kWhite;
  // The run starts at the current end of `spriteVertices` with a count of 0. `texture` is kept by
  // address, so a temporary must not be passed.
  items.push_back({.stage = stage,
                   .distance = Distance(center, view.eye),
                   .section = {static_cast<int>(spriteVertices.size()), 0},
                   .spriteTexture = texture ? &texture : &SoftSpot(),
                   .additiveSprite = shading == Shading::Additive});
}

void DrawList::AddQuad(const std::array<Corner, 4>& corners) {
  // Two triangles that share the diagonal from corner 0 to corner 2.
  for (const int i : {0, 1, 2, 0, 2, 3}) {
    const Corner& corner = corners[i];
    spriteVertices.push_back(
        {corner.position, kUp, corner.uv, {}, ToBytes(corner.color * spriteLight_)});
  }
  items.back().section.indexCount += 6;
}

void DrawList::AddSprite(Vec3 center, Vec3 right, Vec3 up, Color color, Rect part) {
  const Vec2 end = part.max();
  AddQuad({{{center - right - up, {part.min.x, end.y}, color},
            {center - right + up, part.min, color},
            {center + right + up, {end.x, part.min.y}, color},
            {center + right - up, end, color}}});
}

}  // namespace engine
