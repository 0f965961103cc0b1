/*
 * Renders the depth of shadow casters as the sun sees them, for baked surfaces to darken by. Draw
 * chooses the casters that matter, works out the matrix and strength, and fills the map. Touch
 * then tells whether a box can receive any of those shadows, and BindTo hands the results to a
 * program. Draw leaves its own framebuffer and scissor box set, so the caller must select its
 * surface again afterwards.
 */
#include "engine/render/gl/SunShadows.h"

#include <GLES3/gl3.h>

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/vector_relational.hpp>

#include "engine/render/Environment.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Textures.h"

namespace engine::gl {
namespace {

constexpr int kMapSide = 1024;
constexpr float kHalfWidth = 18.0f;
constexpr float kHalfDepth = 60.0f;
/// How far below a caster its shadow is looked for.
constexpr float kDrop = 2.0f;

/// The map covers the ground ahead, and moves by whole pixels so that edges do not crawl.
Mat4 SunProjection(const View& view, Vec3 toSun) {
  // One map pixel covers 36 / 1024, or about 0.035 units.
  constexpr float kPixel = 2.0f * kHalfWidth / kMapSide;
  // With the sun almost overhead, kUp would be nearly parallel to the view direction and give no
  // stable sideways axis.
  const Quat back = Inverse(LookRotation(-toSun, std::abs(toSun.y) > 0.99f ? kForward : kUp));
  const Vec3 focus = back * (view.eye + view.forward * kHalfWidth * 0.7f);
  return glm::orthoLH_NO(-kHalfWidth, kHalfWidth, -kHalfWidth, kHalfWidth, -kHalfDepth,
                         kHalfDepth) *
         Compose(-glm::round(focus / kPixel) * kPixel, back, kOne);
}

// Stretches the caster's box along the sunlight to take in its shadow. With a height of 2 and
// toSun (0.6, 0.8, 0), the fall is (-3, -4, 0). The floor of 0.25 keeps a low sun from stretching
// it without end.
Bounds ShadowVolume(Bounds caster, Vec3 toSun) {
  const Vec3 fall = -toSun * (caster.size().y + kDrop) / std::max(toSun.y, 0.25f);
  return {glm::min(caster.min, caster.min + fall), glm::max(caster.max, caster.max + fall)};
}

}  // namespace

void SunShadows::CreateMap() {
  map_ = Name(glGenTextures, glDeleteTextures);
  // The map is bound to its unit here and BindTo does not bind it again, so nothing else may take
  // that unit.
  glActiveTexture(GL_TEXTURE0 + static_cast<int>(Unit::ShadowMap));
  glBindTexture(GL_TEXTURE_2D, map_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kMapSide, kMapSide);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  framebuffer_ = Name(glGenFramebuffers, glDeleteFramebuffers);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map_, 0);
}

void SunShadows::Draw(const DrawList& list) {
  const Lighting& lighting = list.lighting;
  // Cleared before the early returns, so that Touch answers false when no map is drawn.
  volumes_.clear();
  if (list.casters.empty() || lighting.shadowStrength <= 0.0f) return;
  if (std::ranges::none_of(list.items, [](const DrawList::Item& item) {
        return item.material && item.material->shading == Shading::Baked;
      })) {
    return;
  }

  View sun = list.view;
  sun.SetProjection(SunProjection(list.view, lighting.toSun));
  std::vector<const DrawList::Item*> casters;
  for (const DrawList::Item& caster : list.casters) {
    const Bounds volume = ShadowVolume(caster.bounds, lighting.toSun);
    // A caster outside the view still counts if its shadow may fall into it.
    if (!sun.Sees(caster.bounds) || !list.view.Sees(volume)) continue;
    casters.push_back(&caster);
    volumes_.push_back(volume);
  }
  if (casters.empty()) return;

  // Clip space runs from -1 to 1, but the map is read from 0 to 1, so this halves and shifts it.
  worldToMap_ = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * sun.viewProjection;
  // The shade is the sun's part of the light on level ground: 0.8 direct and 0.4 ambient give
  // about 0.66, before strength and the 0.85.
  const Vec3 direct = lighting.sunColor * std::max(lighting.toSun.y, 0.0f);
  // Held back a little, as the ground may lie in baked shade already.
  shade_ =
      direct / (direct + Rgb(environment().ambientSky) + 0.01f) * lighting.shadowStrength * 0.85f;

  if (!map_) CreateMap();
  Surface{framebuffer_, Vec2(kMapSide)}.Use();
  glDepthMask(GL_TRUE);
  // This must precede the scissor box, which would keep the clear off the rim too.
  glClear(GL_DEPTH_BUFFER_BIT);
  // The rim stays clear, because everything beyond the map reads it.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, kMapSide - 2, kMapSide - 2);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  static Program program("Shadow");
  program.Use();
  program.Set("uViewProjection", sun.viewProjection);
  for (const DrawList::Item* caster : casters) {
    // Bind gives the identity for a skinned mesh, whose vertices are already posed in world space.
    program.Set("uModel", Bind(*caster->renderer));
    DrawIndexed(caster->section);
  }
}

bool SunShadows::Touch(const Bounds& box) const {
  return std::ranges::any_of(volumes_, [&](const Bounds& volume) {
    return glm::all(
        glm::lessThanEqual(glm::max(volume.min, box.min), glm::min(volume.max, box.max)));
  });
}

void SunShadows::BindTo(Program& program) const {
  program.Set("uShadowMatrix", worldToMap_);
  program.Set("uShade", shade_);
}

}  // namespace engine::gl
