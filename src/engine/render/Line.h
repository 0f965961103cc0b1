#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A strip that turns its face to the camera. The right side of the texture is at its start.
class Ribbon : public Renderer {
 public:
  float startWidth = 0.05f;
  float endWidth = 0.05f;
  Color startColor;
  Color endColor;
  /// When empty, a soft-edged band.
  Texture texture;
  Shading shading = Shading::Additive;

 protected:
  void SubmitStrip(DrawList& list, const std::vector<Vec3>& worldPoints) const;
};

/// A ribbon through given points: a laser sight, a wire.
class Line final : public Ribbon {
 public:
  std::vector<Vec3> points;
  /// Off makes the points relative to the object.
  bool worldSpace = true;

  void Submit(DrawList& list) override;
};

/// A ribbon that follows its object, which is at its start: a tracer, a rocket's smoke.
class Trail final : public Ribbon {
 public:
  /// Seconds that a point lasts. At zero or less there is no trail.
  float time = 0.5f;
  float pointSpacing = 0.1f;
  bool emitting = true;

  /// Call it after moving the object somewhere new.
  void Clear() { points_.clear(); }

  void Submit(DrawList& list) override;

 private:
  struct Point {
    Vec3 position;
    float born;
  };

  void OnDisable() override;
  void LateUpdate() override;

  std::vector<Point> points_;  ///< Oldest first.
};

}  // namespace engine
