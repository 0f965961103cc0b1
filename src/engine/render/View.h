#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/math/Geometry.h"

namespace engine {

class Camera;

/// Where one pass looks from, and what it can see.
struct View {
  /// `upsideDown` suits a texture, whose first row is its top.
  View(const Camera& camera, bool upsideDown);

  /// Sets the matrix and the planes that go with it.
  void SetProjection(const Mat4& worldToClip);
  bool Sees(const Bounds& box) const;
  bool Sees(Vec3 center, float radius) const { return Sees({center - radius, center + radius}); }
  /// The distance that decides on detail. A scope shortens it, but not so far that all it shows
  /// would be drawn in full.
  float ApparentDistance(Vec3 point) const { return Distance(point, eye) * std::max(zoom, 0.5f); }
  Vec3 ToViewer(Vec3 point) const { return orthographic ? -forward : Normalized(eye - point); }

  Mat4 viewProjection;
  std::array<Vec4, 6> planes;
  Vec3 eye;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  LayerMask layers;
  float zoom = 1.0f;  ///< Under 1 through a scope.
  bool orthographic;
  bool flipped;
  bool fog;
};

/// The box around a transformed box.
Bounds Transformed(const Bounds& box, const Mat4& transform);
float DistanceToBox(const Bounds& box, Vec3 point);

}  // namespace engine
