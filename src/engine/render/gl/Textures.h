#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {

enum class Edges { Repeat, Clamp, Panorama };

/// Uploads whatever the driver has not seen of it. An empty texture is white.
void Bind(const Texture& texture, Unit unit, Edges edges);

/// Pictures about to be bound, so that those which the driver lacks are read and decoded on
/// several threads at once rather than one by one as each is bound.
class Uploads {
 public:
  /// As it is to be bound.
  void Add(const Texture& texture, Unit unit, Edges edges);
  /// Hands them to the driver as Bind would have, the largest first, and forgets them.
  void Send();

 private:
  struct Pending {
    TextureData* data;
    Edges edges;
    std::int64_t area;  ///< In pixels.
  };
  std::vector<Pending> pending_;
};

/// Whether pictures were uploaded since the last call, leaving their pixels free.
bool PicturesUploaded();

/// Whether a surface keeps depth, which a mere copy of a picture does not need.
enum class Depth : bool { No, Yes };

/// Somewhere to draw.
struct Surface {
  /// Of a Texture::Target; the first call for a target says whether it keeps depth.
  static Surface Of(const Texture& target, Depth depth = Depth::Yes);

  /// Directs drawing to a share of the surface, and keeps it there.
  void Use(Rect share = {{0.0f, 0.0f}, {1.0f, 1.0f}}) const;

  unsigned framebuffer = 0;
  Vec2 size;
};

/// Makes `target` a Texture::Target of that size, and says whether it had to be replaced.
bool Fit(Texture& target, Vec2 size);

}  // namespace engine::gl
