#include "engine/render/gl/Textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/core/Parallel.h"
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
  /// What the driver reads for red, green and blue, and for alpha; nothing for as they are.
  GLenum red = 0;
  GLenum alpha = 0;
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
  if (grey && white && !data.opaque) return {GL_R8, GL_RED, 1, 3, GL_ONE, GL_RED};
  // Other pixels from the program are few and small.
  if (data.kind != Kind::File) return {};
  if (!grey) {
    return data.opaque && repeats ? Packing{GL_RGB565, GL_RGB, 2, 0, 0, 0, GL_UNSIGNED_SHORT_5_6_5}
                                  : Packing{};
  }
  if (data.opaque) return {GL_R8, GL_RED, 1, 0, GL_RED, GL_ONE};
  return {GL_RG8, GL_RG, 2, 0, GL_RED, GL_GREEN};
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

/// A picture that will not change, as the driver is to be handed it.
struct Finished {
  Packing packing;
  bool smallerCopies = false;
  /// The full size first, then perhaps its smaller copies, in the packing's channels.
  std::vector<std::vector<std::uint8_t>> levels;
  /// The file could not be read; the picture is one white pixel instead.
  bool missing = false;
};

/// Reads the picture if it is a file, and readies it for the driver as one that will not change,
/// perhaps with its smaller copies for the distance. A panorama is seen from afar only in
/// reflections, which are soft, so it needs no smaller copies. This needs no driver and touches
/// nothing but `data` and `finished`, so it may run on any thread.
void Finish(TextureData& data, std::span<const std::uint32_t> formats, Edges edges,
            Finished& finished) {
  if (data.kind == Kind::File) finished.missing = !data.Decode(formats);
  if (data.blocks) return;
  data.opaque = true;
  for (std::size_t i = 3; i < data.pixels.size(); i += 4) data.opaque &= data.pixels[i] == 255;
  data.coverage = data.opaque || !data.coverageWanted
                      ? Texture::Coverage{}
                      : Texture::Coverage::Of(data.pixels, data.width, data.height);
  // The driver keeps its own copy; a later write makes room again.
  std::vector<std::uint8_t> pixels = std::exchange(data.pixels, {});
  const bool smallerCopies = edges != Edges::Panorama;
  finished.packing = PackingOf(data, pixels, edges == Edges::Repeat);
  finished.smallerCopies = smallerCopies;
  for (int level = 0;; ++level) {
    const int width = std::max(data.width >> level, 1);
    const int height = std::max(data.height >> level, 1);
    const bool last = !smallerCopies || (width == 1 && height == 1);
    std::vector<std::uint8_t> smaller =
        last ? std::vector<std::uint8_t>{} : Halved(pixels, width, height);
    finished.levels.push_back(finished.packing.channels == 4
                                  ? std::move(pixels)
                                  : Packed(pixels, width, finished.packing));
    if (last) return;
    pixels = std::move(smaller);
  }
}

void UploadFinished(TextureData& data, Finished& finished) {
  const Packing& packing = finished.packing;
  data.smallerCopies = finished.smallerCopies;
  data.packed = packing.channels != 4;
  decoded = true;
  if (packing.red != 0) Swizzle(packing.red, packing.alpha);
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(finished.levels.size()), packing.internal,
                 data.width, data.height);
  for (std::size_t level = 0; level < finished.levels.size(); ++level) {
    const int width = std::max(data.width >> level, 1);
    const int height = std::max(data.height >> level, 1);
    glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, width, height, packing.format,
                    packing.type, finished.levels[level].data());
    finished.levels[level] = {};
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
  glTexStorage2D(GL_TEXTURE_2D, levels, blocks.format(), data.width, data.height);
  for (int level = 0; level < levels; ++level) {
    const std::vector<std::uint8_t>& bytes = blocks.levels[level];
    glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, std::max(data.width >> level, 1),
                              std::max(data.height >> level, 1), blocks.format(),
                              static_cast<GLsizei>(bytes.size()), bytes.data());
  }
}

/// Hands the driver a picture; one that will not change must have been finished first. Such a
/// picture gets room for all its sizes at once: given them one by one, the driver keeps a spare
/// copy of the full size until the picture is first drawn, which during a load adds up.
void Create(TextureData& data, Edges edges, Finished& finished) {
  if (finished.missing) {
    log::Error("The picture \"{}\" is missing or damaged; run ./play to build it again", data.path);
  }
  data.texture = Name(glGenTextures, glDeleteTextures);
  glBindTexture(GL_TEXTURE_2D, data.texture);
  data.staleFrom = data.staleTo = 0;
  if (data.blocks) return UploadBlocks(data, edges != Edges::Panorama);
  if (!data.changing) return UploadFinished(data, finished);

  const bool alpha = data.kind == Kind::Alpha;
  glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, data.width, data.height, 0,
               alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
               data.pixels.empty() ? nullptr : data.pixels.data());
  if (alpha) Swizzle(GL_ONE, GL_RED);
}

void Create(TextureData& data, Edges edges) {
  Finished finished;
  if (!data.changing) Finish(data, BlockFormats(), edges, finished);
  Create(data, edges, finished);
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

/// The panorama's unit takes whatever is bound there as a panorama.
Edges EdgesOn(Unit unit, Edges edges) { return unit == Unit::Panorama ? Edges::Panorama : edges; }

}  // namespace

void Bind(const Texture& texture, Unit unit, Edges edges) {
  static const std::uint8_t kWhitePixel[] = {255, 255, 255, 255};
  static const Texture white = Texture::FromPixels(1, 1, kWhitePixel);
  TextureData& data = *(texture ? texture : white).data();
  glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
  Refresh(data, EdgesOn(unit, edges));
  glBindSampler(static_cast<int>(unit),
                Sampler(edges, data.smallerCopies && !data.changing && edges != Edges::Panorama));
}

void Uploads::Add(const Texture& texture, Unit unit, Edges edges) {
  TextureData* data = texture.data();
  if (!data || data->texture || data->changing) return;
  if (std::ranges::any_of(pending_, [data](const Pending& p) { return p.data == data; })) return;
  pending_.push_back(
      {data, EdgesOn(unit, edges), std::int64_t{1} * texture.width() * texture.height()});
}

void Uploads::Send() {
  if (pending_.empty()) return;
  std::vector<Pending> pending = std::exchange(pending_, {});
  // The largest take longest, and would hold up those sent after them.
  std::ranges::stable_sort(pending, std::ranges::greater(), &Pending::area);
  const std::span<const std::uint32_t> formats = BlockFormats();
  std::vector<Finished> finished(pending.size());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glActiveTexture(GL_TEXTURE0 + static_cast<int>(Unit::Texture));
  // Those being finished hold their pixels until they are sent, so only a few are at once.
  constexpr int kMostAtOnce = 8;
  parallel::MakeInOrder(
      static_cast<int>(pending.size()), std::min(2 * parallel::Cores(), kMostAtOnce),
      [&](int i) { Finish(*pending[i].data, formats, pending[i].edges, finished[i]); },
      [&](int i) {
        Create(*pending[i].data, pending[i].edges, finished[i]);
        finished[i] = {};
      });
}

bool PicturesUploaded() { return std::exchange(decoded, false); }

Surface Surface::Of(const Texture& target, Depth depth) {
  TextureData& data = *target.data();
  if (!data.framebuffer) {
    Bind(target, Unit::Texture, Edges::Clamp);
    data.framebuffer = Name(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, data.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, data.texture, 0);
    if (depth == Depth::Yes) {
      data.depth = Name(glGenRenderbuffers, glDeleteRenderbuffers);
      glBindRenderbuffer(GL_RENDERBUFFER, data.depth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, data.width, data.height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, data.depth);
    }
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
