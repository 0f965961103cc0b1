#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Geometry.h"

namespace engine {

namespace navigation {
class Surface;
}

/// Where agents can walk in this scene. It is made once, when first needed, from the still
/// colliders that are shown at that moment. A scene has at most one.
class NavMesh final : public Component {
 public:
  explicit NavMesh(LayerMask layers);
  ~NavMesh() override;

  LayerMask layers;          ///< The ground, and all that stands in the way.
  Bounds area;               ///< Only this part of the world is covered; all of it when empty.
  float agentRadius = 0.5f;  ///< The gap kept from walls.
  float agentHeight = 1.9f;
  float stepHeight = 0.45f;
  float maxSlope = 45.0f;  ///< Degrees.

  int priority() const override { return -1000; }

  /// The surface of the scene's mesh; null when it has none.
  static navigation::Surface* CurrentSurface();

 private:
  void Awake() override;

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

/// Points within a few metres of the mesh are moved onto it. Asking again for the same stretch
/// is cheap.
NavPath FindPath(Vec3 from, Vec3 to);
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance = 2.0f);

/// Moves every agent by one frame; the frame loop calls this.
void Advance();

}  // namespace navigation
}  // namespace engine
