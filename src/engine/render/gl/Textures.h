#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {

enum class Edges { Repeat, Clamp, Panorama };

/// Uploads whatever the driver has not seen of it. An empty texture is white.
void Bind(const Texture& texture, Unit unit, Edges edges);

/// Whether pictures were uploaded since the last call, leaving their pixels free.
bool PicturesUploaded();

/// Somewhere to draw.
struct Surface {
  /// Of a Texture::Target.
  static Surface Of(const Texture& target);

  /// Directs drawing to a share of the surface, and keeps it there.
  void Use(Rect share = {{0.0f, 0.0f}, {1.0f, 1.0f}}) const;

  unsigned framebuffer = 0;
  Vec2 size;
};

/// Makes `target` a Texture::Target of that size, and says whether it had to be replaced.
bool Fit(Texture& target, Vec2 size);

}  // namespace engine::gl
