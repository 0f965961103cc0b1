/*
 * Collects interface triangles and draws them together for as long as texture, clip and depth test
 * stay the same. Draw moves vertices into place and queues them; a change of state flushes the
 * queue first, because Flush applies the current state to all that waits. One constructor covers
 * the screen in its own units, the other places a canvas in the world with the caller's matrix.
 */
#include "engine/render/gl/CanvasBatch.h"

#include <GLES3/gl3.h>

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureData.h"
#include "engine/render/gl/Geometry.h"

namespace engine::gl {
namespace {

bool Tiles(const Vertex& vertex) {
  // Allows 0.01 beyond either edge, so that rounding does not make a plain picture count as tiled:
  // 1.005 passes as inside, 1.02 does not.
  return std::max(std::abs(vertex.uv.x - 0.5f), std::abs(vertex.uv.y - 0.5f)) > 0.51f;
}

bool Translucent(const Vertex& vertex) { return vertex.color[3] < 255; }

Program& ProgramFor(const Texture& texture) {
  // Each program is a local static, built the first time a flush needs it.
  if (texture) {
    static Program textured("Canvas", {"TEXTURE"});
    return textured;
  }
  static Program plain("Canvas");
  return plain;
}

}  // namespace

CanvasBatch::CanvasBatch(const Surface& surface)
    : surface_(surface),
      viewProjection_(
          glm::ortho(0.0f, app::ScreenSize().x, 0.0f, app::ScreenSize().y, -1e5f, 1e5f)) {}

CanvasBatch::CanvasBatch(const Surface& surface, Rect share, const Mat4& viewProjection)
    : surface_(surface),
      share_(std::move(share)),
      viewProjection_(viewProjection),
      inWorld_(true),
      depthTest_(true) {}

void CanvasBatch::SetClip(std::optional<Rect> clip) {
  // Two clips are compared by value; otherwise they are the same only if both are missing.
  const bool same = clip && clip_ ? clip->min == clip_->min && clip->size == clip_->size
                                  : clip.has_value() == clip_.has_value();
  if (!same) Flush();
  clip_ = clip;
}

void CanvasBatch::SetDepthTest(bool test) {
  if (!inWorld_ || test == depthTest_) return;
  Flush();
  depthTest_ = test;
}

void CanvasBatch::Draw(const Texture& texture, std::span<const Vertex> triangles) {
  // Wholly invisible triangles are dropped before they can break up a batch. An empty span ends
  // here too.
  if (std::ranges::all_of(triangles, [](const Vertex& v) { return v.color.a <= 0.0f; })) return;
  if (texture != texture_) Flush();
  texture_ = texture;
  for (const Vertex& vertex : triangles) {
    // Transforming now lets later calls use another transform without a flush.
    const Vec3 position = transform_ * Vec4(vertex.position, 0.0f, 1.0f);
    waiting_.push_back({position, kUp, vertex.uv, {}, ToBytes(vertex.color)});
  }
}

void CanvasBatch::Flush() {
  if (waiting_.empty()) return;
  static const MeshBuffers buffers;
  surface_.Use(share_);
  if (clip_) {
    const Vec2 scale = surface_.size / app::ScreenSize();
    const glm::ivec2 corner = glm::round(clip_->min * scale);
    // Both corners are rounded, not the size, so that neighbouring clips meet: at a scale of 1.2,
    // 2 to 4 becomes 2 to 5 and the next clip starts at 5. glScissor rejects a negative extent,
    // hence the floor of 0.
    const glm::ivec2 extent = glm::max(glm::ivec2(glm::round(clip_->max() * scale)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, extent.x, extent.y);
  }
  Program& program = ProgramFor(texture_);
  program.Use();
  program.Set("uViewProjection", viewProjection_);
  if (texture_) {
    Bind(texture_, Unit::Texture,
         std::ranges::any_of(waiting_, Tiles) ? Edges::Repeat : Edges::Clamp);
  }
  // Blending is skipped only when neither the texture nor any vertex lets something through.
  const bool opaque =
      (!texture_ || texture_.data()->opaque) && std::ranges::none_of(waiting_, Translucent);
  SetBlending(opaque ? Blending::Off : Blending::Alpha);
  TestDepth(!depthTest_);
  glDisable(GL_CULL_FACE);
  // What is drawn here leaves the depth buffer as it is, so overlapping elements layer by the
  // order in which they are drawn.
  glDepthMask(GL_FALSE);
  buffers.Stream(waiting_);
  DrawVertices(0, static_cast<int>(waiting_.size()));
  FlattenDepth(Flatten::No);
  waiting_.clear();
}

}  // namespace engine::gl
