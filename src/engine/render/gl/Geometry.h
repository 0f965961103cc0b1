#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/Render.h"
#include "engine/render/gl/Name.h"

namespace engine {

class MeshRenderer;

/// Vertices, and perhaps indices, on the driver's side.
struct MeshBuffers {
  MeshBuffers();

  /// Replaces the vertices, and leaves the buffers bound.
  void Stream(std::span<const Vertex> data) const;

  gl::Name layout;
  gl::Name vertices;
  gl::Name indices;
};

namespace gl {

void Bind(const Mesh& mesh);
/// Binds a renderer's mesh, bent by its bones if it has any, and returns its way into world space.
Mat4 Bind(const MeshRenderer& renderer);
/// From now on skinned meshes are posed anew.
void ForgetPoses();

void DrawIndexed(Mesh::Section section);
void DrawVertices(int first, int count);
/// What has been drawn; the frame resets it.
render::Statistics& Tally();

enum class Blending { Off, Alpha, Additive };
void SetBlending(Blending blending);
void Enable(unsigned capability, bool on);

/// The part of the depth range that what is drawn now goes into: all of it, unless a camera is
/// drawn over another, when it takes the nearest sliver and leaves the rest to the one below.
void SetDepthBand(float nearest, float farthest);
/// What is drawn next lies flat on one end of the band, or is spread over all of it again.
enum class Flatten { No, Nearest, Farthest };
void FlattenDepth(Flatten flatten);
/// Tests the depth of what is drawn next, or lets it show through everything of the band, though
/// still under a camera drawn over it.
void TestDepth(bool throughWalls);

}  // namespace gl
}  // namespace engine
