#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Shading {
  Lit,       ///< Sun, ambient and local lights.
  Baked,     ///< Twice the vertex colour (and twice the lightmap) is the light; local lights add.
  Unlit,     ///< Its own colour, in fog.
  Additive,  ///< Adds its colour to what is behind: fire, flashes, beams.
  Water,     ///< Drifts, and mirrors the sky.
};

enum class Blend {
  Opaque,
  Cutout,  ///< Pixels under `cutoff` alpha are left out.
  Alpha,
};

/// How a surface looks.
struct Material {
  /// Multiplies the texture. An alpha under 1 fades any material, also an opaque one.
  Color color;
  Texture texture;
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  Vec2 tiling{1.0f, 1.0f};
  Vec2 offset;
  Color emissive = colors::kBlack;
  Texture lightmap;
  float cutoff = 0.5f;
  /// How much of the nearest ReflectionProbe, or else of the sky, a lit surface mirrors; 0 to 1.
  float reflectivity = 0.0f;
  bool doubleSided = false;
  bool fog = true;
  /// Drawn over everything else that its camera sees: markers and arrows.
  bool onTop = false;
  std::string name;
};

using SharedMaterial = std::shared_ptr<Material>;

///   Share({.color = colors::kRed, .shading = Shading::Unlit})
SharedMaterial Share(Material material);

}  // namespace engine
