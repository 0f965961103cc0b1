#pragma once

#include "bake/figure/Figure.h"
#include "bake/kit/Image.h"

namespace bake::figure {

/// A studio picture on a clear background, from a camera with that vertical field of view.
Image Photograph(const std::vector<Triangle>& triangles, const Image& texture, const Frame& camera,
                 float fieldOfView, int width, int height);

/// The same through a long lens that looks along `view`, framed so that the subject fills the
/// picture.
Image Portrait(const std::vector<Triangle>& triangles, const Image& texture, Quat view, int width,
               int height);

}  // namespace bake::figure
