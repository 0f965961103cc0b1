#pragma once

#include <vector>

#include "engine/render/Canvas2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Textures.h"

namespace engine::gl {

/// Collects the interface's triangles, and draws them onto the surface in use.
class CanvasBatch final : public Canvas2D {
 public:
  /// For the screen.
  explicit CanvasBatch(const Surface& surface);
  /// For a camera that fills `share` of the surface.
  CanvasBatch(const Surface& surface, Rect share, const Mat4& viewProjection);

  void SetTransform(const Mat4& transform) override { transform_ = transform; }
  void SetClip(std::optional<Rect> clip) override;
  void SetDepthTest(bool test) override;
  void Draw(const Texture& texture, std::span<const Vertex> triangles) override;

  /// Draws what is still waiting.
  void Flush();

 private:
  Surface surface_;
  Rect share_{{0.0f, 0.0f}, {1.0f, 1.0f}};
  Mat4 viewProjection_;
  Mat4 transform_{1.0f};
  bool inWorld_ = false;
  bool depthTest_ = false;
  std::optional<Rect> clip_;
  Texture texture_;
  std::vector<engine::Vertex> waiting_;
};

}  // namespace engine::gl
