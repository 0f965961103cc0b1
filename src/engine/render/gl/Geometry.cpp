#include "engine/render/gl/Geometry.h"

#include <GLES3/gl3.h>

#include <deque>
#include <utility>

#include "engine/platform/Context.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

/// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): as GL wants
}

}  // namespace

MeshBuffers::MeshBuffers()
    : layout(glGenVertexArrays, glDeleteVertexArrays), vertices(glGenBuffers, glDeleteBuffers) {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  GLuint location = 0;
  const auto describe = [&](int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                          BufferOffset(offset));
  };
  describe(3, GL_FLOAT, offsetof(Vertex, position));
  describe(3, GL_FLOAT, offsetof(Vertex, normal));
  describe(2, GL_FLOAT, offsetof(Vertex, uv));
  describe(2, GL_FLOAT, offsetof(Vertex, lightmapUv));
  describe(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void MeshBuffers::Stream(std::span<const Vertex> data) const {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, data.size_bytes(), data.data(), GL_STREAM_DRAW);
}

namespace gl {
namespace {

/// A skinned mesh is posed once a frame, for all its sections, its shadow and every camera.
struct Pose {
  const MeshRenderer* renderer = nullptr;
  MeshBuffers buffers;
};
std::deque<Pose> poses;

/// In world space. A software driver's vertex shaders look bones up far more slowly than this.
std::vector<Vertex> Bend(const Mesh& mesh, const Skeleton& skeleton) {
  std::vector<Mat4> bones(skeleton.bones.size(), Mat4(0.0f));
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (!skeleton.bones[i]) continue;
    bones[i] = skeleton.bones[i]->matrix() * skeleton.inverseRestPoses->at(i);
  }
  std::vector<Vertex> bent = mesh.vertices;
  for (std::size_t i = 0; i < bent.size(); ++i) {
    const BoneWeights& skin = mesh.skin[i];
    Vec3 position;
    Vec3 normal;
    for (int k = 0; k < 4; ++k) {
      if (skin.weights[k] <= 0.0f || skin.bones[k] >= bones.size()) continue;
      const Mat4& bone = bones[skin.bones[k]];
      position += Vec3(bone * Vec4(bent[i].position, 1.0f)) * skin.weights[k];
      normal += Vec3(bone * Vec4(bent[i].normal, 0.0f)) * skin.weights[k];
    }
    bent[i].position = position;
    bent[i].normal = normal;
  }
  return bent;
}

/// A software driver starts to fill pixels only when it is flushed, and goes on filling them on its
/// own threads while the next calls come in. Handed over in parts, a frame's calls and its pixels
/// overlap instead of taking turns.
constexpr int kCallsPerPart = 16;

void Count(int vertices) {
  static const bool software = context::IsSoftware();
  Tally().triangles += vertices / 3;
  if (++Tally().drawCalls % kCallsPerPart == 0 && software) glFlush();
}

}  // namespace

void Bind(const Mesh& mesh) {
  if (mesh.buffers) return glBindVertexArray(mesh.buffers->layout);
  mesh.buffers = std::make_shared<MeshBuffers>();
  glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(),
               GL_STATIC_DRAW);
  mesh.buffers->indices = Name(glGenBuffers, glDeleteBuffers);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers->indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(),
               GL_STATIC_DRAW);
  // Only a mesh bent on the processor needs its own copy from now on.
  if (mesh.skin.empty()) {
    mesh.vertices = {};
    mesh.indices = {};
  }
}

Mat4 Bind(const MeshRenderer& renderer) {
  const Mesh& mesh = *renderer.mesh;
  Bind(mesh);
  if (mesh.skin.empty() || !renderer.skeleton.inverseRestPoses) return renderer.object().matrix();

  const auto slot = std::ranges::find_if(
      poses, [&](const Pose& pose) { return !pose.renderer || pose.renderer == &renderer; });
  Pose& pose = slot == poses.end() ? poses.emplace_back() : *slot;
  if (!std::exchange(pose.renderer, &renderer)) pose.buffers.Stream(Bend(mesh, renderer.skeleton));
  glBindVertexArray(pose.buffers.layout);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers->indices);
  return Mat4(1.0f);
}

void ForgetPoses() {
  for (Pose& pose : poses) pose.renderer = nullptr;
}

void DrawIndexed(Mesh::Section section) {
  glDrawElements(GL_TRIANGLES, section.indexCount, GL_UNSIGNED_INT,
                 BufferOffset(section.firstIndex * sizeof(std::uint32_t)));
  Count(section.indexCount);
}

void DrawVertices(int first, int count) {
  glDrawArrays(GL_TRIANGLES, first, count);
  Count(count);
}

render::Statistics& Tally() {
  static render::Statistics tally;
  return tally;
}

void SetBlending(Blending blending) {
  Enable(GL_BLEND, blending != Blending::Off);
  glBlendFuncSeparate(GL_SRC_ALPHA, blending == Blending::Alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE,
                      GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Enable(unsigned capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

namespace {

struct Band {
  float nearest = 0.0f;
  float farthest = 1.0f;
  Flatten flatten = Flatten::No;
};
Band band;

void ApplyBand() {
  const float nearest = band.flatten == Flatten::Farthest ? band.farthest : band.nearest;
  const float farthest = band.flatten == Flatten::Nearest ? band.nearest : band.farthest;
  glDepthRangef(nearest, farthest);
}

}  // namespace

void SetDepthBand(float nearest, float farthest) {
  band = {nearest, farthest, Flatten::No};
  ApplyBand();
}

void FlattenDepth(Flatten flatten) {
  if (std::exchange(band.flatten, flatten) != flatten) ApplyBand();
}

void TestDepth(bool throughWalls) {
  // A camera drawn over this band lies in front of it, which the depth test keeps.
  Enable(GL_DEPTH_TEST, !throughWalls || band.nearest > 0.0f);
  FlattenDepth(throughWalls ? Flatten::Nearest : Flatten::No);
}

}  // namespace gl
}  // namespace engine
