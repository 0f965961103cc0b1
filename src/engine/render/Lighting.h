#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/View.h"

namespace engine {

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// The lights that matter to one view.
struct Lighting {
  /// A point or spot light.
  struct Lamp {
    Vec3 position;
    float range;
    Vec3 color;
    Vec3 direction;
    float coneCosine;  ///< Under -1 for a point light.
    LayerMask layers;
    bool lightsBaked;

    bool spot() const { return coneCosine >= -1.0f; }
  };
  /// The few lamps that light one thing, strongest first.
  struct Selection {
    static constexpr int kCapacity = 3;

    std::array<const Lamp*, kCapacity> lamps{};
    int count = 0;
  };

  explicit Lighting(const View& view);

  Selection LampsFor(const Bounds& box, int layer, bool baked) const;
  /// The light on something that has no one facing, such as smoke.
  Color At(Vec3 point) const;

  Vec3 toSun = kUp;
  Vec3 sunColor;
  float shadowStrength = 0.0f;
  std::vector<Lamp> lamps;
};

}  // namespace engine
