#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/BlockPicture.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Name.h"

namespace engine {

/// What the copies of one Texture share.
struct TextureData {
  enum class Kind { File, Pixels, Alpha, Target };

  Kind kind = Kind::File;
  std::string path;
  int width = 0;
  int height = 0;
  bool measured = true;
  bool opaque = false;
  /// Changed after it was made, and so not worth smaller copies for the distance.
  bool changing = false;
  /// The driver has halved copies of it for the distance.
  bool smallerCopies = false;
  /// The driver holds fewer than four channels of it.
  bool packed = false;
  /// Pictures that do not change keep their pixels only until they are uploaded.
  std::vector<std::uint8_t> pixels;
  /// In place of the pixels, for a picture with an up-to-date block file that the driver takes.
  std::optional<BlockPicture> blocks;
  /// Worked out from the pixels as they are uploaded, unless they are all opaque or nothing asked
  /// for it before then: only the interface draws by it.
  Texture::Coverage coverage;
  bool coverageWanted = false;
  /// The rows that the driver has not seen yet.
  int staleFrom = 0;
  int staleTo = 0;

  gl::Name texture;
  gl::Name framebuffer;
  gl::Name depth;

  int bytesPerPixel() const { return kind == Kind::Alpha ? 1 : 4; }
  /// Fills `blocks` from the block file beside the picture, if it is in one of the `formats` taken
  /// and was made from the picture as it is now; or else `pixels` from the picture. False when the
  /// picture is missing or damaged, which leaves one white pixel. It logs nothing and touches
  /// nothing but this, so it may run on any thread.
  bool Decode(std::span<const std::uint32_t> formats = {});
};

/// White, fading out from the middle.
const Texture& SoftSpot();
/// White, fading out towards the top and the bottom.
const Texture& SoftBand();

void ReleaseUnusedTextures();

}  // namespace engine
