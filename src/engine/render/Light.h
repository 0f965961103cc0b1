#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightKind { Point, Spot, Sun };

/// A sun and a spot shine along their object's z. Only the brightest sun counts.
class Light final : public Component {
 public:
  Light() = default;
  /// A point light.
  Light(Color tint, float reach, float strength = 1.0f)
      : color(tint), intensity(strength), range(reach) {}
  Light(LightKind lightKind, Color tint, float strength = 1.0f)
      : kind(lightKind), color(tint), intensity(strength) {}

  LightKind kind = LightKind::Point;
  Color color;
  float intensity = 1.0f;
  float range = 10.0f;
  /// The whole width of a spot's cone.
  float spotAngle = 45.0f;
  /// How much of the light a sun's shadows take from baked ground, from 0 to 1.
  float shadowStrength = 1.0f;
  /// Off for a lamp whose light is in the scenery already: it then lights only what is Lit.
  bool lightsBakedSurfaces = true;
  LayerMask layers = kAllLayers;

  /// Those that are running.
  static const std::vector<Light*>& All();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
