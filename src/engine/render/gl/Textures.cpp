#include "engine/render/gl/Textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>

#include "engine/render/TextureData.h"

namespace engine::gl {
namespace {

using Kind = TextureData::Kind;

bool decoded = false;

/// Grey pictures keep one channel, or two with alpha, and white ones only their alpha: the same
/// look in a quarter or half the space. Opaque colour that repeats across surfaces keeps 16 bits.
struct Packing {
  GLenum internal = GL_RGBA8;
  GLenum format = GL_RGBA;
  int channels = 4;
  int keep = 0;  ///< The channel kept first.
  GLenum type = GL_UNSIGNED_BYTE;
};

void Swizzle(GLenum red, GLenum alpha) {
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, red);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha);
}

/// `repeats` is for a surface's own detail, which hides the 16-bit colour's dither; lightmaps and
/// the interface's pictures are smooth or looked at closely, and keep eight bits a channel.
Packing PackingOf(const TextureData& data, const std::vector<std::uint8_t>& pixels, bool repeats) {
  bool grey = true;
  bool white = true;
  for (std::size_t i = 0; i + 3 < pixels.size() && grey; i += 4) {
    grey = pixels[i] == pixels[i + 1] && pixels[i] == pixels[i + 2];
    white &= pixels[i] == 255;
  }
  if (grey && white && !data.opaque) {
    Swizzle(GL_ONE, GL_RED);
    return {GL_R8, GL_RED, 1, 3};
  }
  // Other pixels from the program are few and small.
  if (data.kind != Kind::File) return {};
  if (!grey) {
    return data.opaque && repeats ? Packing{GL_RGB565, GL_RGB, 2, 0, GL_UNSIGNED_SHORT_5_6_5}
                                  : Packing{};
  }
  Swizzle(GL_RED, data.opaque ? GL_ONE : GL_GREEN);
  return data.opaque ? Packing{GL_R8, GL_RED, 1} : Packing{GL_RG8, GL_RG, 2};
}

/// The first channels of each pixel, or its 16-bit colour; nothing when all four are kept.
std::vector<std::uint8_t> Packed(const std::vector<std::uint8_t>& pixels, int width,
                                 const Packing& packing) {
  if (packing.channels == 4) return {};
  std::vector<std::uint8_t> packed(pixels.size() / 4 * packing.channels);
  if (packing.type == GL_UNSIGNED_SHORT_5_6_5) {
    const std::vector<std::uint16_t> colours = Rgb565(pixels, width);
    std::memcpy(packed.data(), colours.data(), packed.size());
    return packed;
  }
  for (std::size_t i = 0, j = 0; i < pixels.size(); i += 4) {
    packed[j++] = pixels[i + packing.keep];
    if (packing.channels == 2) packed[j++] = pixels[i + 3];
  }
  return packed;
}

/// A picture that will not change, perhaps with its smaller copies for the distance.
void UploadFinished(TextureData& data, bool smallerCopies, bool repeats) {
  data.opaque = true;
  for (std::size_t i = 3; i < data.pixels.size(); i += 4) data.opaque &= data.pixels[i] == 255;
  data.coverage = data.opaque ? Texture::Coverage{}
                              : Texture::Coverage::Of(data.pixels, data.width, data.height);
  data.smallerCopies = smallerCopies;
  // The driver keeps its own copy; a later write makes room again.
  std::vector<std::uint8_t> pixels = std::exchange(data.pixels, {});
  decoded = true;
  const Packing packing = PackingOf(data, pixels, repeats);
  data.packed = packing.channels != 4;
  if (!smallerCopies) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  for (int level = 0;; ++level) {
    const int width = std::max(data.width >> level, 1);
    const int height = std::max(data.height >> level, 1);
    // A second copy of the picture at once would raise the peak that the process holds.
    const std::vector<std::uint8_t> packed = Packed(pixels, width, packing);
    glTexImage2D(GL_TEXTURE_2D, level, packing.internal, width, height, 0, packing.format,
                 packing.type, packed.empty() ? pixels.data() : packed.data());
    if (!smallerCopies || (width == 1 && height == 1)) return;
    pixels = Halved(pixels, width, height);
  }
}

/// The kinds of blocks that the driver keeps as they are.
const std::vector<std::uint32_t>& BlockFormats() {
  static const std::vector<std::uint32_t> formats = [] {
    GLint count = 0;
    glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &count);
    std::vector<GLint> names(std::max(count, 0));
    glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, names.data());
    return std::vector<std::uint32_t>(names.begin(), names.end());
  }();
  return formats;
}

void UploadBlocks(TextureData& data, bool smallerCopies) {
  const BlockPicture blocks = std::move(*std::exchange(data.blocks, std::nullopt));
  data.opaque = blocks.kind != BlockPicture::Kind::Translucent;
  data.packed = false;
  if (blocks.kind == BlockPicture::Kind::Grey) Swizzle(GL_RED, GL_ONE);
  const int levels = smallerCopies ? static_cast<int>(blocks.levels.size()) : 1;
  data.smallerCopies = levels > 1;
  decoded = true;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  for (int level = 0; level < levels; ++level) {
    const std::vector<std::uint8_t>& bytes = blocks.levels[level];
    glCompressedTexImage2D(GL_TEXTURE_2D, level, blocks.format(), std::max(data.width >> level, 1),
                           std::max(data.height >> level, 1), 0, static_cast<GLsizei>(bytes.size()),
                           bytes.data());
  }
}

/// A panorama is seen from afar only in reflections, which are soft, so it needs no smaller copies.
void Create(TextureData& data, Edges edges) {
  const bool panorama = edges == Edges::Panorama;
  data.texture = Name(glGenTextures, glDeleteTextures);
  glBindTexture(GL_TEXTURE_2D, data.texture);
  if (data.kind == Kind::File) data.Decode(BlockFormats());
  data.staleFrom = data.staleTo = 0;
  if (data.blocks) return UploadBlocks(data, !panorama);
  if (!data.changing) return UploadFinished(data, !panorama, edges == Edges::Repeat);

  const bool alpha = data.kind == Kind::Alpha;
  glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, data.width, data.height, 0,
               alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
               data.pixels.empty() ? nullptr : data.pixels.data());
  if (alpha) {
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
}

void Refresh(TextureData& data, Edges edges) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (!data.texture) return Create(data, edges);
  glBindTexture(GL_TEXTURE_2D, data.texture);
  if (data.staleFrom >= data.staleTo) return;
  // Written again whole, in four channels, which a packed picture has no room for.
  if (std::exchange(data.packed, false)) {
    data.texture = {};
    return Create(data, edges);
  }
  const std::size_t start = std::size_t{1} * data.staleFrom * data.width * data.bytesPerPixel();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, data.staleFrom, data.width, data.staleTo - data.staleFrom,
                  data.kind == Kind::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                  &data.pixels[start]);
  data.staleFrom = data.staleTo = 0;
  data.opaque = false;
}

GLuint Sampler(Edges edges, bool smallerCopies) {
  static Name samplers[3][2];
  Name& sampler = samplers[static_cast<int>(edges)][smallerCopies];
  if (sampler) return sampler;
  sampler = Name(glGenSamplers, glDeleteSamplers);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                      smallerCopies ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  if (edges == Edges::Clamp) glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  if (edges != Edges::Repeat) glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

}  // namespace

void Bind(const Texture& texture, Unit unit, Edges edges) {
  static const std::uint8_t kWhitePixel[] = {255, 255, 255, 255};
  static const Texture white = Texture::FromPixels(1, 1, kWhitePixel);
  TextureData& data = *(texture ? texture : white).data();
  glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
  Refresh(data, unit == Unit::Panorama ? Edges::Panorama : edges);
  glBindSampler(static_cast<int>(unit),
                Sampler(edges, data.smallerCopies && !data.changing && edges != Edges::Panorama));
}

bool PicturesUploaded() { return std::exchange(decoded, false); }

Surface Surface::Of(const Texture& target) {
  TextureData& data = *target.data();
  if (!data.framebuffer) {
    Bind(target, Unit::Texture, Edges::Clamp);
    data.depth = Name(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, data.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, data.width, data.height);
    data.framebuffer = Name(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, data.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, data.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, data.depth);
  }
  return {data.framebuffer, target.size()};
}

void Surface::Use(Rect share) const {
  const glm::ivec2 corner = glm::round(share.min * size);
  const glm::ivec2 extent = glm::max(glm::ivec2(glm::round(share.max() * size)) - corner, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(corner.x, corner.y, extent.x, extent.y);
  glScissor(corner.x, corner.y, extent.x, extent.y);
  Vec2(extent) == size ? glDisable(GL_SCISSOR_TEST) : glEnable(GL_SCISSOR_TEST);
}

bool Fit(Texture& target, Vec2 size) {
  const glm::ivec2 pixels = glm::max(glm::ivec2(size), 1);
  if (target.size() == Vec2(pixels)) return false;
  target = Texture::Target(pixels.x, pixels.y);
  return true;
}

}  // namespace engine::gl
