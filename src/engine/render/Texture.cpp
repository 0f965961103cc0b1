/*
 * Creates pictures from resource paths, encoded bytes or raw pixels, and decodes resource pictures
 * when asked. A path yields a shared record from a cache without opening the file; the size is
 * read from the header on demand, and Decode later fills in blocks or pixels. The other makers go
 * through one helper that checks the size and allocates. Writes change the copy in memory and
 * widen a range of stale rows, which tells the driver's side what to upload.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include <climits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/TextureData.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

using DecodedPixels = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

// The cache registers a callback that holds its own address, so it must never move. A local static
// stays in place and is built on first use, whatever the order in which other globals start up.
ResourceCache<TextureData>& Cache() {
  static ResourceCache<TextureData> cache;
  return cache;
}

// A PNG hides a JPEG of the same path.
std::optional<std::string> FindPicture(std::string_view path) {
  if (auto file = resources::Find(path, ".png")) return file;
  return resources::Find(path, ".jpg");
}

/// The blocks beside a picture, unless they were made from other bytes than the picture's now: an
/// artist may have replaced it.
std::optional<BlockPicture> UpToDateBlocks(std::string_view path, const std::string& picture) {
  const auto file = resources::Read(path, ".ktx");
  if (!file) return std::nullopt;
  auto blocks = BlockPicture::Read(*file);
  const auto bytes = files::Read(picture);
  // The stamp is taken from the picture's bytes, so a picture replaced without new blocks falls
  // back to the picture itself.
  if (!blocks || !bytes || blocks->source != StampOf(*bytes)) return std::nullopt;
  return blocks;
}

const TextureData& Measured(TextureData& data) {
  // The flag is set before the attempt, so a missing file is looked up once and not on each call.
  // Only pictures made from a path start out unmeasured.
  if (std::exchange(data.measured, true)) return data;
  if (const auto file = FindPicture(data.path)) {
    stbi_info(file->c_str(), &data.width, &data.height, nullptr);
  }
  return data;
}

std::shared_ptr<TextureData> Blank(TextureData::Kind kind, int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > 4 * Texture::kLargestSide) {
    throw std::invalid_argument(fmt::format("No picture can be {} by {}", width, height));
  }
  auto data = std::make_shared<TextureData>();
  data->kind = kind;
  data->width = width;
  data->height = height;
  // A target is drawn by the driver and needs no pixels here. For the other kinds resize fills
  // with zeros, so a new alpha picture starts fully clear.
  if (kind != TextureData::Kind::Target) {
    data->pixels.resize(std::size_t{1} * width * height * data->bytesPerPixel());
  }
  return data;
}

/// `reach` scales the distance from the middle along each axis.
Texture Falloff(Vec2 reach) {
  constexpr int kSide = 32;
  std::vector<std::uint8_t> pixels(std::size_t{kSide} * kSide * 4, 255);
  for (int i = 0; i < kSide * kSide; ++i) {
    // Maps texel 0 to -1 and texel 31 to 1 on each axis, so the outermost texels lie exactly on
    // the edge.
    const Vec2 offset = Vec2(i % kSide, i / kSide) * (2.0f / (kSide - 1)) - 1.0f;
    // The blend starts at a distance of 1/6, where 1.2 / 6 - 0.2 is 0, and ends at 1, where the
    // edge is fully clear. Only alpha varies; the colour stays white.
    pixels[i * 4 + 3] = RoundToInt(SmoothStep(255.0f, 0.0f, Length(offset * reach) * 1.2f - 0.2f));
  }
  return Texture::FromPixels(kSide, kSide, pixels);
}

}  // namespace

Texture::Texture(std::string_view path) {
  if (path.empty()) return;
  // Textures of one path share one record while the cache keeps it, and therefore compare equal.
  // The loader only notes the path, so a wrong one goes unnoticed here.
  data_ = Cache().Get(path, [path] {
    auto data = std::make_shared<TextureData>();
    data->path = path;
    data->measured = false;
    return data;
  });
}

Texture Texture::Find(std::string_view path) {
  return FindPicture(path) ? Texture(path) : Texture();
}

Texture Texture::FromBytes(std::string_view bytes, int largestSide) {
  // The decoder knows other formats too, which bytes from outside have no business reaching.
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return {};
  // The decoder takes the length as an int.
  if (bytes.size() > INT_MAX) return {};
  const auto* start = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  // The header alone gives the size, so a picture with too long a side is turned down before
  // memory is spent on decoding it.
  if (!stbi_info_from_memory(start, size, &width, &height, nullptr)) return {};
  if (std::max(width, height) > std::min(largestSide, kLargestSide)) return {};
  const DecodedPixels pixels(stbi_load_from_memory(start, size, &width, &height, nullptr, 4),
                             stbi_image_free);
  if (!pixels) return {};
  return FromPixels(width, height, {pixels.get(), std::size_t{4} * width * height});
}

Texture Texture::FromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
  Texture texture;
  texture.data_ = Blank(TextureData::Kind::Pixels, width, height);
  texture.Write(0, 0, width, height, rgba);
  // Write marks the picture as changing, but this first filling is not a change. Left set, the
  // flag would make coverage() return null for it.
  texture.data_->changing = false;
  return texture;
}

Texture Texture::Alpha(int width, int height) {
  Texture texture;
  texture.data_ = Blank(TextureData::Kind::Alpha, width, height);
  texture.data_->changing = true;
  return texture;
}

Texture Texture::Target(int width, int height) {
  Texture texture;
  texture.data_ = Blank(TextureData::Kind::Target, width, height);
  texture.data_->changing = true;
  return texture;
}

const std::string& Texture::path() const {
  static const std::string kNone;
  return data_ ? data_->path : kNone;
}

const Texture::Coverage* Texture::coverage() const {
  if (!data_) return nullptr;
  // Asking is what orders the grid, so even a call that returns null has an effect: the flag must
  // be set before the upload that works it out.
  data_->coverageWanted = true;
  return !data_->changing && data_->coverage.columns > 0 ? &data_->coverage : nullptr;
}

int Texture::width() const { return data_ ? Measured(*data_).width : 0; }
int Texture::height() const { return data_ ? Measured(*data_).height : 0; }

void Texture::Write(int x, int y, int blockWidth, int blockHeight,
                    std::span<const std::uint8_t> pixels) {
  if (blockWidth <= 0 || blockHeight <= 0) return;
  if (!data_ || data_->kind == TextureData::Kind::File ||
      data_->kind == TextureData::Kind::Target) {
    throw std::logic_error("This picture cannot be written");
  }
  TextureData& data = *data_;
  const std::size_t depth = data.bytesPerPixel();
  if (data.pixels.empty()) {
    // The driver has the only copy, so nothing less than the whole picture can replace it.
    if (x != 0 || y != 0 || blockWidth != data.width || blockHeight != data.height) {
      throw std::logic_error("Once drawn, this picture can only be written whole");
    }
    // The check above guarantees that every texel is about to be replaced, so the zeros put in
    // here do not survive a complete write.
    data.pixels.resize(depth * data.width * data.height);
  }
  const std::size_t row = blockWidth * depth;
  if (x < 0 || y < 0 || x + blockWidth > data.width || y + blockHeight > data.height ||
      pixels.size() < row * blockHeight) {
    throw std::out_of_range("The block of pixels does not fit the picture");
  }
  for (int i = 0; i < blockHeight; ++i) {
    std::copy_n(&pixels[i * row], row, &data.pixels[((y + i) * depth * data.width) + x * depth]);
  }
  // Joins the new rows to those still waiting: with rows 10 to 20 stale, writing 30 to 34 leaves
  // 10 to 34. An empty range starts afresh at y. The end is exclusive.
  data.staleFrom = data.staleFrom < data.staleTo ? std::min(data.staleFrom, y) : y;
  data.staleTo = std::max(data.staleTo, y + blockHeight);
  data.changing = true;
}

Texture::Coverage Texture::Coverage::Of(std::span<const std::uint8_t> rgba, int width, int height) {
  // At most 16 cells a side, so that a row of them fits the 16 bits of a mask. A side shorter than
  // that gets one cell per texel.
  Coverage coverage{width, height, std::min(width, kMostCells), std::min(height, kMostCells)};
  // For each column or row of texels, the cells that reach it. Past an edge, cells reach round to
  // the other side, as repeating pictures do.
  const auto reach = [](int texels, int cells) {
    std::vector<std::uint16_t> masks(texels);
    for (int cell = 0; cell < cells; ++cell) {
      const int end = Start(cell + 1, cells, texels) + kMargin;
      for (int i = Start(cell, cells, texels) - kMargin; i < end; ++i) {
        // With 64 texels and 16 cells, cell 1 owns texels 4 to 7 and is reached by 0 to 11, while
        // cell 0 is also reached by 60 to 63. Adding `texels` before the second remainder is
        // needed because % keeps a negative sign.
        masks[((i % texels) + texels) % texels] |= 1 << cell;
      }
    }
    return masks;
  };
  const std::vector<std::uint16_t> columns = reach(width, coverage.columns);
  const std::vector<std::uint16_t> rows = reach(height, coverage.rows);
  for (int y = 0; y < height; ++y) {
    // Gathers the columns touched by this row of texels, then adds them to each row of cells that
    // the texels reach. Rows that are wholly clear skip the second step.
    std::uint16_t seen = 0;
    for (int x = 0; x < width; ++x) {
      if (rgba[(std::size_t{1} * y * width + x) * 4 + 3] != 0) seen |= columns[x];
    }
    for (int row = 0; row < coverage.rows && seen != 0; ++row) {
      if ((rows[y] >> row & 1) != 0) coverage.shown[row] |= seen;
    }
  }
  return coverage;
}

bool TextureData::Decode(std::span<const std::uint32_t> formats) {
  const auto file = FindPicture(path);
  measured = true;
  // Blocks are looked for only when the caller names formats. Those in a format that is not listed
  // are dropped, and the picture is decoded instead.
  if (file && !formats.empty() && (blocks = UpToDateBlocks(path, *file)) &&
      std::ranges::find(formats, blocks->format()) == formats.end()) {
    blocks.reset();
  }
  if (blocks) {
    width = blocks->width;
    height = blocks->height;
    return true;
  }
  const DecodedPixels decoded(
      file ? stbi_load(file->c_str(), &width, &height, nullptr, 4) : nullptr, stbi_image_free);
  if (decoded) {
    pixels.assign(decoded.get(), decoded.get() + std::size_t{4} * width * height);
    return true;
  }
  // The white texel gives the caller something valid to upload although the picture could not be
  // read.
  width = height = 1;
  pixels.assign(4, 255);
  return false;
}

const Texture& SoftSpot() {
  static const Texture spot = Falloff({1.0f, 1.0f});
  return spot;
}

const Texture& SoftBand() {
  // A horizontal reach of 0 leaves only the vertical distance, so every column fades alike.
  static const Texture band = Falloff({0.0f, 1.0f});
  return band;
}

void ReleaseUnusedTextures() { Cache().ReleaseUnused(); }

}  // namespace engine
