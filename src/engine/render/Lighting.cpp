/*
 * Gathers the lights that matter to one view, then answers from that copy. The constructor keeps
 * the brightest sun and the lamps whose reach the view sees; LampsFor picks the strongest few for
 * a box, and At sums the light at a point. Later changes to a Light do not show here.
 */
#include "engine/render/Lighting.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/render/Environment.h"
#include "engine/render/Light.h"

namespace engine {
namespace {

float Falloff(const Lighting::Lamp& lamp, float distance) {
  // Falls smoothly to 0 at the range and stays there; at half the range it is 0.75 squared, about
  // 0.56.
  const float left = Clamp01(1.0f - distance * distance / (lamp.range * lamp.range));
  return left * left;
}

/// Whether a spot's cone passes by the sphere around the box, so that it lights none of it.
bool ConeMisses(const Lighting::Lamp& lamp, const Bounds& box) {
  if (!lamp.spot()) return false;
  const Vec3 offset = box.center() - lamp.position;
  const float along = Dot(offset, lamp.direction);
  // Pythagoras gives the distance from the axis; rounding could make the difference slightly
  // negative, hence the floor of 0. With a half angle of 30 degrees and a centre 10 along and 10
  // across, the result below is 8.66 - 5 = 3.66, so a sphere of radius 3 is missed.
  const float across = std::sqrt(std::max(Dot(offset, offset) - along * along, 0.0f));
  const float sine = std::sqrt(std::max(1.0f - lamp.coneCosine * lamp.coneCosine, 0.0f));
  // How far the centre lies outside the cone's side.
  return across * lamp.coneCosine - along * sine > Length(box.size()) * 0.5f;
}

}  // namespace

Lighting::Lighting(const View& view) {
  for (const Light* light : Light::All()) {
    if (light->intensity <= 0.0f) continue;
    const Object& object = light->object();
    const Vec3 color = Rgb(light->color) * light->intensity;
    if (light->kind == LightKind::Sun) {
      if (SqrLength(color) <= SqrLength(sunColor)) continue;
      sunColor = color;
      toSun = -object.forward();
      shadowStrength = light->shadowStrength;
    } else if (light->range > 0.0f && view.Sees(object.position(), light->range)) {
      const bool spot = light->kind == LightKind::Spot;
      // The cone is compared by half its width: 45 degrees gives cos(22.5°), about 0.92. No cosine
      // is below -1, so -3 lets a point lamp shine every way in At.
      const float cone = spot ? std::cos(std::max(light->spotAngle, 1.0f) * 0.5f * kDegToRad) : -3;
      lamps.push_back({object.position(), light->range, color, object.forward(), cone,
                       light->layers, light->lightsBakedSurfaces});
    }
  }
}

// The selection points into `lamps`, so it must not outlive this object.
Lighting::Selection Lighting::LampsFor(const Bounds& box, int layer, bool baked) const {
  Selection chosen;
  std::array<float, Selection::kCapacity> strengths{};
  for (const Lamp& lamp : lamps) {
    if ((baked && !lamp.lightsBaked) || !(lamp.layers & MaskOf(layer))) continue;
    if (ConeMisses(lamp, box)) continue;
    float strength = Falloff(lamp, DistanceToBox(box, lamp.position)) * Length(lamp.color);
    const Lamp* candidate = &lamp;
    for (int i = 0; i < Selection::kCapacity; ++i) {
      // Slots run from strongest to weakest, and the swaps carry the displaced lamp onwards. With
      // 5, 3, 0 a new 4 leaves 5, 4, 3. A strength of 0 never gets in.
      if (strength <= strengths[i]) continue;
      std::swap(strength, strengths[i]);
      std::swap(candidate, chosen.lamps[i]);
      chosen.count = std::max(chosen.count, i + 1);
    }
  }
  return chosen;
}

Color Lighting::At(Vec3 point) const {
  constexpr float kShareFacingALight = 0.55f;
  Vec3 light = sunColor;
  for (const Lamp& lamp : lamps) {
    if (Dot(Normalized(point - lamp.position), lamp.direction) < lamp.coneCosine) continue;
    light += lamp.color * Falloff(lamp, Distance(point, lamp.position));
  }
  // A point has no normal, so a fixed share stands for how far it faces the lights.
  light = glm::min(light * kShareFacingALight + Rgb(environment().ambientSky), kOne);
  return {light.x, light.y, light.z};
}

}  // namespace engine
