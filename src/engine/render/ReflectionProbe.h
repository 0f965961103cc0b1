#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {

/// Gives the reflective surfaces in a box around it something other than the sky to mirror.
class ReflectionProbe final : public Component {
 public:
  /// Laid out like a sky; when empty, the scene's sky.
  Texture panorama;
  Vec3 size{1000.0f, 1000.0f, 1000.0f};
  float intensity = 1.0f;

  /// The smallest running probe whose box holds the point, or null.
  static const ReflectionProbe* At(Vec3 point);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
