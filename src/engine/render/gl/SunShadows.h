#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Name.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {

/// The shadows that moving things near the camera cast on baked scenery.
class SunShadows {
 public:
  static constexpr float kReach = 26.0f;

  /// Draws the list's casters into the map. It changes the bound surface.
  void Draw(const DrawList& list);
  /// Whether any shadow may fall within the box.
  bool Touch(const Bounds& box) const;
  void BindTo(Program& program) const;

 private:
  void CreateMap();

  Name map_;
  Name framebuffer_;
  Mat4 worldToMap_;
  Vec3 shade_;
  std::vector<Bounds> volumes_;
};

}  // namespace engine::gl
