#pragma once

#include <optional>

#include "bake/figure/Figure.h"
#include "bake/kit/Image.h"

namespace bake::figure {

/// Paints an unwrapped figure's texture: patterns, marks, worn edges, occlusion and highlights.
class Painter {
 public:
  Painter(const Figure& figure, const std::vector<Triangle>& triangles, int width, int height);

  /// With a `skin`, that replaces every finish that takes one.
  Image Paint(const std::optional<Finish>& skin = {}) const;

  /// The bit of surface that a texel shows.
  struct Texel {
    const Triangle* triangle = nullptr;
    Vec3 position;
    Vec3 normal;
    float inside = -kInfinity;  ///< The least corner weight: negative in the gutter.
    float openness = 1.0f;      ///< The share of the sky that it sees.
  };

 private:
  void Occlude(const std::vector<const Triangle*>& group);

  int width_;
  int height_;
  std::vector<Texel> texels_;
};

}  // namespace bake::figure
