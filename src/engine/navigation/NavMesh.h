#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Geometry.h"

namespace engine {

namespace navigation {
class Surface;
}

/// Where agents can walk in this scene. It is made once, from the still colliders that are shown
/// when everything else has started, or at an earlier first query. A scene has at most one.
/// Building takes a while, so a scene may name a file of tiles baked ahead: each tile that was made
/// from just what the scene holds there is read from it, and only the others are built.
class NavMesh final : public Component {
 public:
  explicit NavMesh(LayerMask layers);
  ~NavMesh() override;

  static inline Handle<NavMesh> instance;

  LayerMask layers;          ///< The ground, and all that stands in the way.
  Bounds area;               ///< Only this part of the world is covered; all of it when empty.
  float agentRadius = 0.5f;  ///< The gap kept from walls.
  float agentHeight = 1.9f;
  float stepHeight = 0.45f;
  float maxSlope = 45.0f;  ///< Degrees.
  std::string bakedPath;   ///< A resource path, without its extension; empty for none.

  int priority() const override { return 1000; }

  navigation::Surface& surface();

 private:
  void OnAttach() override { instance = this; }
  void Start() override { surface(); }

  std::unique_ptr<navigation::Surface> surface_;
};

struct NavPath {
  enum class Status {
    Complete,
    Partial,  ///< It ends as near to the goal as one can get.
    Invalid,  ///< The start or the goal is far from the mesh.
  };

  Status status = Status::Invalid;
  std::vector<Vec3> corners;  ///< From the start to the end, both moved onto the mesh.

  bool complete() const { return status == Status::Complete; }
  float length() const;
};

namespace navigation {

/// Points within a few metres of the mesh are moved onto it.
NavPath FindPath(Vec3 from, Vec3 to);
/// The status that such a path would have. It needs no search, so it may be asked every frame.
NavPath::Status PathStatus(Vec3 from, Vec3 to);
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance = 2.0f);
/// The corners of all the ground that can be walked on, three at a time.
std::vector<Vec3> Triangles();

/// Moves every agent by one frame; the frame loop calls this.
void Advance();

/// Whether all of the scene's mesh was read from its baked file.
bool FromBakedFile();
/// From now on, the tiles of every mesh with a `bakedPath`, read or built, are kept by that path.
void StartBaking();
/// Writes the kept tiles into `folder`, under each baked path whose file there is missing or holds
/// other tiles, and stops keeping them. Returns the files written; throws when one cannot be.
std::vector<std::string> FinishBaking(const std::string& folder);

}  // namespace navigation
}  // namespace engine
