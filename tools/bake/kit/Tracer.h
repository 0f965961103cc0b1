#pragma once

#include "bake/kit/Mesh.h"

namespace bake {

/// Triangles that block light. Add them all, build once, then trace from any thread.
class Tracer {
 public:
  /// `opacity` below 1 lets some light through, as leaves do.
  void Add(const Mesh& mesh, float opacity = 1.0f);
  void Build();

  /// How much light gets along a ray of unit direction, from 0 to 1.
  float Visibility(Vec3 origin, Vec3 direction, float distance) const;
  /// How much of the hemisphere around `normal` is open out to `distance`, from 0 to 1. `spin`, in
  /// turns, varies the pattern of rays.
  float Openness(Vec3 origin, Vec3 normal, float distance, int rays, float spin = 0.0f) const;

 private:
  struct Triangle {
    Vec3 corner;
    Vec3 first;  ///< The two edges from `corner`.
    Vec3 second;
    float opacity;
  };
  /// A leaf holds `count` triangles from `start`; a branch has its two children at `start`.
  struct Volume {
    Bounds bounds;
    int start = 0;
    int count = 0;
  };

  void Divide(int volume);
  static bool Hits(const Triangle& triangle, Vec3 origin, Vec3 direction, float distance);

  std::vector<Triangle> triangles_;
  std::vector<Volume> volumes_;
};

}  // namespace bake
