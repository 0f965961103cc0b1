#pragma once

#include "bake/figure/Figure.h"
#include "bake/kit/Model.h"

namespace bake::figure {

inline constexpr float kMetresPerUnit = 0.01f;

/// The figure in metres, with its motions as clips. Its first `boneCount` nodes are the skin's.
Model ToModel(const Figure& figure, const std::vector<Triangle>& triangles,
              const std::string& texture, int boneCount = 0);

/// Just the triangles, as one rigid node.
Model ToProp(const std::vector<Triangle>& triangles, const std::string& texture);

}  // namespace bake::figure
