/*
 * Draws, filters and saves pictures with straight alpha. Blending, blurring and shrinking go
 * through `Mix`, so that transparent pixels do not darken their surroundings, and coordinates wrap
 * in `At`, so that drawing and blurring carry on across the edges. Saving turns the pixels into
 * bytes, encodes them as PNG or JPEG, and hands the same encoded bytes to `SaveBlocks`, which may
 * add a copy made of blocks beside the file.
 */
#include "bake/kit/Image.h"

#include <stb/stb_image_write.h>
#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "bake/kit/Recipe.h"
#include "engine/render/BlockPicture.h"

namespace bake {
namespace {

/// An average in which clear pixels add no colour.
struct Mix {
  // Colour is weighted by alpha as well as share: opaque red and a clear pixel in equal parts sum
  // to (1, 0, 0, 1) over a total of 2, which `Result` turns into pure red at alpha 0.5.
  void Add(Color c, float share = 1.0f) {
    sum += Vec4(c.r, c.g, c.b, 1.0f) * (c.a * share);
    total += share;
  }
  Color Result() const {
    if (sum.w <= 0.0f) return colors::kClear;
    return {sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w / total};
  }

  Vec4 sum{0.0f};
  float total = 0.0f;
};

void Append(void* text, void* data, int size) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
}

void AppendNumber(std::string& bytes, std::uint32_t value) {
  // Highest byte first, as PNG wants: 258 becomes 0, 0, 1, 2.
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

void AppendChunk(std::string& png, const char* tag, const std::string& contents) {
  // The length leaves out the tag, while the checksum covers it.
  AppendNumber(png, static_cast<std::uint32_t>(contents.size()));
  const std::string tagged = tag + contents;
  png += tagged;
  AppendNumber(png, static_cast<std::uint32_t>(
                        crc32(0, reinterpret_cast<const Bytef*>(tagged.data()), tagged.size())));
}

int Paeth(int left, int up, int corner) {
  const int guess = left + up - corner;
  const int toLeft = std::abs(guess - left);
  const int toUp = std::abs(guess - up);
  const int toCorner = std::abs(guess - corner);
  // Decoders repeat this choice, so ties must go to left, then up, then corner. Left 10, up 20 and
  // corner 12 guess 18, which is nearest to up.
  if (toLeft <= toUp && toLeft <= toCorner) return left;
  return toUp <= toCorner ? up : corner;
}

/// Each row keeps whichever of the five filters leaves the smallest differences, and the whole is
/// packed at zlib's best: the library's own packer leaves textures a third larger.
std::string EncodePng(const std::vector<std::uint8_t>& pixels, int width, int height,
                      int channels) {
  const std::size_t stride = static_cast<std::size_t>(width) * channels;
  const std::vector<std::uint8_t> blank(stride, 0);
  std::string filtered;
  filtered.reserve((stride + 1) * height);
  std::array<std::string, 5> rows;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = pixels.data() + y * stride;
    const std::uint8_t* above = y > 0 ? row - stride : blank.data();
    std::size_t best = 0;
    long bestCost = -1;
    for (std::size_t filter = 0; filter < rows.size(); ++filter) {
      std::string& out = rows[filter];
      // Each row opens with its filter's number, so the order of `predicted` is fixed by the
      // format.
      out.assign(1, static_cast<char>(filter));
      long cost = 0;
      for (std::size_t i = 0; i < stride; ++i) {
        const int left = i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0;
        const int corner = i >= static_cast<std::size_t>(channels) ? above[i - channels] : 0;
        const int predicted[] = {0, left, above[i], (left + above[i]) / 2,
                                 Paeth(left, above[i], corner)};
        // Differences wrap at 256 and count by their signed size: 250 where 5 was predicted gives
        // 245, stored as -11 at a cost of 11.
        const auto value = static_cast<std::int8_t>(row[i] - predicted[filter]);
        out += static_cast<char>(value);
        cost += std::abs(static_cast<int>(value));
      }
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        best = filter;
      }
    }
    filtered += rows[best];
  }

  uLongf packedSize = compressBound(filtered.size());
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(filtered.data()), filtered.size(),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("cannot pack a picture");
  }
  packed.resize(packedSize);

  std::string header;
  AppendNumber(header, static_cast<std::uint32_t>(width));
  AppendNumber(header, static_cast<std::uint32_t>(height));
  // Eight bits a channel, then the colour type: 6 with alpha, 2 without.
  header += {8, static_cast<char>(channels == 4 ? 6 : 2), 0, 0, 0};
  std::string png = "\x89PNG\r\n\x1a\n";
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", packed);
  AppendChunk(png, "IEND", "");
  return png;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Image::Image(int width, int height, const std::function<Color(Vec2)>& shade)
    : Image(width, height) {
  Apply([&](Vec2 uv, Color) { return shade(uv); });
}

Color Image::Sample(Vec2 uv) const {
  // Pixel centres lie at halves: with a width of 4, a u of 0.125 gives 0, exactly the first pixel.
  // Rounding down with `floor` sends anything left of that to -1, which `At` wraps to the last
  // column.
  const Vec2 point = uv * Vec2(width_, height_) - 0.5f;
  const int x = static_cast<int>(std::floor(point.x));
  const int y = static_cast<int>(std::floor(point.y));
  return Lerp(Lerp(At(x, y), At(x + 1, y), point.x - x),
              Lerp(At(x, y + 1), At(x + 1, y + 1), point.x - x), point.y - y);
}

void Image::Blend(int x, int y, Color color) {
  // The shares add up to 1, so half-transparent red over a clear pixel stays pure red, at alpha
  // 0.5.
  Mix mix;
  mix.Add(color.WithAlpha(1.0f), color.a);
  mix.Add(At(x, y), 1.0f - color.a);
  At(x, y) = mix.Result();
}

void Image::Stroke(Vec2 from, Vec2 to, float fromRadius, float toRadius, Color color) {
  const int reach = static_cast<int>(std::max(fromRadius, toRadius)) + 2;
  // The braces matter: this form returns values, while `minmax` of two arguments would return
  // references to dead temporaries.
  const auto [left, right] = std::minmax({static_cast<int>(from.x), static_cast<int>(to.x)});
  const auto [top, bottom] = std::minmax({static_cast<int>(from.y), static_cast<int>(to.y)});
  const Vec2 along = to - from;
  for (int y = top - reach; y <= bottom + reach; ++y) {
    for (int x = left - reach; x <= right + reach; ++x) {
      const Vec2 offset = Vec2(x + 0.5f, y + 0.5f) - from;
      // The lower bound avoids 0 / 0 for a dot, where t becomes 0.
      const float t = Clamp01(Dot(offset, along) / std::max(SqrLength(along), 1e-6f));
      // Fades over one pixel: at radius 2, a pixel centre 2.25 away is covered by 0.25.
      const float cover =
          Clamp01(Lerp(fromRadius, toRadius, t) - Length(offset - along * t) + 0.5f);
      if (cover > 0.0f) Blend(x, y, color.WithAlpha(color.a * cover));
    }
  }
}

// Pixels change in place, row by row, so a `shade` that reads this same picture sees the ones
// already done.
Image& Image::Apply(const std::function<Color(Vec2, Color)>& shade) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      At(x, y) = shade({(x + 0.5f) / width_, (y + 0.5f) / height_}, At(x, y));
    }
  }
  return *this;
}

Image& Image::Blur(int radius) {
  // One pass along the rows and one along the columns: radius 4 reads 18 pixels rather than 81.
  // Weights fall off evenly, as 1, 2, 3, 2, 1 for radius 2, and each pass reads from an untouched
  // copy.
  for (const int across : {1, 0}) {
    const Image source = *this;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        Mix mix;
        for (int i = -radius; i <= radius; ++i) {
          mix.Add(source.At(x + i * across, y + i * (1 - across)), radius + 1.0f - std::abs(i));
        }
        At(x, y) = mix.Result();
      }
    }
  }
  return *this;
}

Image& Image::Bleed() {
  Mix whole;
  for (const Color pixel : pixels_) whole.Add(pixel);
  // Reaches four pixels; clear ones farther from any colour take the average of the whole picture.
  // Alpha stays 0 throughout.
  const Image near = Image(*this).Blur(4);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    if (pixels_[i].a > 0.0f) continue;
    pixels_[i] = (near.pixels_[i].a > 0.0f ? near.pixels_[i] : whole.Result()).WithAlpha(0.0f);
  }
  return *this;
}

Image Image::Reduced(int factor) const {
  // Leftover columns and rows are dropped: a width of 10 at factor 4 gives 2.
  Image small(width_ / factor, height_ / factor);
  for (int y = 0; y < small.height_; ++y) {
    for (int x = 0; x < small.width_; ++x) {
      Mix mix;
      for (int i = 0; i < factor * factor; ++i) {
        mix.Add(At(x * factor + i % factor, y * factor + i / factor));
      }
      small.At(x, y) = mix.Result();
    }
  }
  return small;
}

std::vector<std::uint8_t> Image::Bytes(int channels) const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * channels);
  for (const Color pixel : pixels_) {
    const float values[] = {pixel.r, pixel.g, pixel.b, pixel.a};
    for (int i = 0; i < channels; ++i) {
      bytes.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(values[i]) * 255.0f)));
    }
  }
  return bytes;
}

bool Image::Opaque() const {
  // 0.999 * 255 is 254.7, so a pixel that passes would be written as 255 anyway.
  return std::ranges::all_of(pixels_, [](Color c) { return c.a >= 0.999f; });
}

void Image::Save(const std::string& path) const {
  const bool opaque = Opaque();
  const int channels = opaque ? 3 : 4;
  const std::string png = EncodePng(Bytes(channels), width_, height_, channels);
  WriteFile(path + ".png", png);
  SaveBlocks(path, png, Distance::Seen);
}

void Image::SaveJpeg(const std::string& path, Distance distance) const {
  constexpr int kQuality = 96;
  std::string jpeg;
  stbi_write_jpg_to_func(Append, &jpeg, width_, height_, 3, Bytes(3).data(), kQuality);
  WriteFile(path + ".jpg", jpeg);
  SaveBlocks(path, jpeg, distance);
}

void Image::SaveBlocks(const std::string& path, std::string_view written, Distance distance) const {
  // Pictures seen flat and at about their own size keep every pixel: blocks would show at their
  // edges and in their lettering. The tiling surfaces, the places' lightmaps under them and the
  // effects cover much of every view, many times over, where reading blocks slows the drawing more
  // than the room saved is worth.
  constexpr std::string_view kWhole[] = {"UI/",       "Promotion/", "Story/",  "Guns/",
                                         "Textures/", "Places/",    "Effects/"};
  // Only the start of the path counts, so one under `Models/UI/` would still get blocks.
  if (std::ranges::any_of(kWhole, [&](auto folder) { return path.starts_with(folder); })) return;
  using Kind = engine::BlockPicture::Kind;
  const std::vector<std::uint8_t> rgba = Bytes(4);
  bool grey = true;
  bool white = true;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    // Once false, both stay false; `white` also needs `grey`, so that red alone at 255 does not
    // pass.
    grey &= rgba[i] == rgba[i + 1] && rgba[i] == rgba[i + 2];
    white &= rgba[i] == 255 && grey;
  }
  const bool opaque = Opaque();
  // White with alpha goes to the driver as alpha alone, already as small.
  if (white && !opaque) return;
  const Kind kind = !opaque ? Kind::Translucent : (grey ? Kind::Grey : Kind::Colour);
  engine::BlockPicture blocks =
      engine::BlockPicture::Encode(rgba, width_, height_, kind, distance == Distance::Seen);
  blocks.source = engine::StampOf(written);
  WriteFile(path + ".ktx", blocks.File());
}

}  // namespace bake
