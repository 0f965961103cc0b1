/*
 * Packs RGBA pictures into compressed blocks of 4 by 4 pixels, and writes and reads them as KTX
 * files. Encode packs a level, halves the pixels and repeats; EncodedLevel cuts a level into
 * blocks for Colours, Shades or both. For colours, Spread guesses two end colours, Fitted gives
 * each pixel a mix of them, and Solved improves the ends for those mixes. File and Read must agree
 * on byte order, header order and level sizes. StampOf and Rgb565 stand apart from this path.
 */
#include "engine/render/BlockPicture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Read refuses longer sides, which keeps its size sums small.
constexpr int kLargestSide = 16384;

/// How the driver names each kind of block, and the channels that it holds.
struct Naming {
  BlockPicture::Kind kind;
  std::uint32_t format;
  std::uint32_t channels;
  int bytes;  ///< Of each block.
};
constexpr Naming kNames[] = {{BlockPicture::Kind::Colour, 0x83F0, 0x1907, 8},
                             {BlockPicture::Kind::Grey, 0x8DBB, 0x1903, 8},
                             {BlockPicture::Kind::Translucent, 0x83F3, 0x1908, 16}};

// The search result is used unchecked, so every Kind needs a row in kNames.
const Naming& NamingOf(BlockPicture::Kind kind) {
  return *std::ranges::find(kNames, kind, &Naming::kind);
}
constexpr std::string_view kIdentifier{"\xABKTX 11\xBB\r\n\x1A\n", 12};
// Written and read lowest byte first. A file in the opposite order would read as 0x01020304 and be
// refused.
constexpr std::uint32_t kSameOrder = 0x04030201;
constexpr std::string_view kOrientationKey = "KTXorientation";
constexpr std::string_view kOrientation = "S=r,T=d";  ///< Top row first, as pictures are.
constexpr std::string_view kSourceKey = "source";

using Rgb = std::array<float, 3>;
/// Where each mix of a block's two colours comes: all of the first, none, two thirds, one third.
constexpr float kShareOfFirst[] = {1.0f, 0.0f, 2.0f / 3.0f, 1.0f / 3.0f};

// Clamped because Solved can land outside 0 to 255. A grey of 128 becomes 16, 32 and 16, packed as
// 0x8410.
std::uint16_t Quantized(const Rgb& color) {
  const auto bits = [&](int channel, int most) {
    return static_cast<int>(std::lround(std::clamp(color[channel], 0.0f, 255.0f) * most / 255.0f));
  };
  return static_cast<std::uint16_t>(bits(0, 31) << 11 | bits(1, 63) << 5 | bits(2, 31));
}

/// As the driver widens it.
Rgb Widened(std::uint16_t color) {
  // The top bits are repeated at the bottom, so that 31 becomes 255 rather than 248, and 16
  // becomes 132. Errors are thus measured against the colours shown.
  const int red = color >> 11;
  const int green = (color >> 5) & 63;
  const int blue = color & 31;
  return {static_cast<float>(red << 3 | red >> 2), static_cast<float>(green << 2 | green >> 4),
          static_cast<float>(blue << 3 | blue >> 2)};
}

// Left squared, since it is only compared and summed.
float Distance(const Rgb& a, const Rgb& b) {
  float sum = 0.0f;
  for (int c = 0; c < 3; ++c) sum += (a[c] - b[c]) * (a[c] - b[c]);
  return sum;
}

// The mixes index kShareOfFirst, and the error is the squared distance summed over all 16 pixels.
// It is how Encoded ranks one attempt against another.
struct Block {
  std::uint16_t first = 0;
  std::uint16_t second = 0;
  std::array<int, 16> mixes{};
  float error = 0.0f;
};

/// The nearest mix of two colours for each pixel; the first colour must be the greater, so that
/// the driver reads four mixes rather than three and a clear one.
Block Fitted(const std::array<Rgb, 16>& pixels, std::uint16_t first, std::uint16_t second) {
  // Done before any mix is chosen, so no mix has to be renumbered.
  if (first < second) std::swap(first, second);
  Block block{first, second};
  const Rgb a = Widened(first);
  const Rgb b = Widened(second);
  // For a channel that is 255 in the first colour and 0 in the second, the four entries are 255,
  // 0, 170 and 85.
  std::array<Rgb, 4> palette{};
  for (int k = 0; k < 4; ++k) {
    for (int c = 0; c < 3; ++c)
      palette[k][c] = a[c] * kShareOfFirst[k] + b[c] * (1 - kShareOfFirst[k]);
  }
  // Equal colours cannot put the greater first, and the driver would then read mix 3 as clear.
  // Staying with mix 0 avoids that.
  const int choices = first == second ? 1 : 4;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    float best = Distance(pixels[i], palette[0]);
    for (int k = 1; k < choices; ++k) {
      const float distance = Distance(pixels[i], palette[k]);
      if (distance < best) {
        best = distance;
        block.mixes[i] = k;
      }
    }
    block.error += best;
  }
  return block;
}

/// The two colours that come closest, in the least squares, to the pixels for the mixes chosen.
std::optional<std::array<Rgb, 2>> Solved(const std::array<Rgb, 16>& pixels, const Block& block) {
  // Each pixel should equal a times the first colour plus b times the second. These sums form the
  // two equations of the least squares fit; the left sides are shared by the three channels, and
  // the right sides, ap and bp, are kept for each.
  float aa = 0.0f;
  float ab = 0.0f;
  float bb = 0.0f;
  Rgb ap{};
  Rgb bp{};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const float a = kShareOfFirst[block.mixes[i]];
    const float b = 1.0f - a;
    aa += a * a;
    ab += a * b;
    bb += b * b;
    for (int c = 0; c < 3; ++c) {
      ap[c] += a * pixels[i][c];
      bp[c] += b * pixels[i][c];
    }
  }
  const float determinant = aa * bb - ab * ab;
  // With the same mix for every pixel, many pairs of colours fit equally well. If all 16 use two
  // thirds, aa is 7.11, ab 3.56 and bb 1.78, and the determinant vanishes.
  if (std::abs(determinant) < 1e-6f) return std::nullopt;
  std::array<Rgb, 2> ends{};
  for (int c = 0; c < 3; ++c) {
    ends[0][c] = (bb * ap[c] - ab * bp[c]) / determinant;
    ends[1][c] = (aa * bp[c] - ab * ap[c]) / determinant;
  }
  return ends;
}

/// The two colours at the ends of the line along which the pixels spread most.
std::array<Rgb, 2> Spread(const std::array<Rgb, 16>& pixels) {
  Rgb mean{};
  for (const Rgb& pixel : pixels) {
    for (int c = 0; c < 3; ++c) mean[c] += pixel[c] / 16.0f;
  }
  // A 3 by 3 table, row by row. It is not divided by the pixel count, because only its direction
  // matters.
  std::array<float, 9> covariance{};
  for (const Rgb& pixel : pixels) {
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c)
        covariance[r * 3 + c] += (pixel[r] - mean[r]) * (pixel[c] - mean[c]);
    }
  }
  // Starting from the channel that varies most, which cannot stand square to the line sought.
  const std::size_t widest = covariance[0] >= covariance[4] && covariance[0] >= covariance[8]
                                 ? 0
                                 : (covariance[4] >= covariance[8] ? 1 : 2);
  Rgb axis{covariance[widest * 3], covariance[widest * 3 + 1], covariance[widest * 3 + 2]};
  // No channel varies, so all pixels are alike. Any axis will do, as both ends then fall on the
  // mean.
  if (covariance[widest * 4] < 1e-6f) axis = {1.0f, 1.0f, 1.0f};
  constexpr int kRounds = 8;
  // Multiplying by the covariance again and again turns the axis toward the direction of greatest
  // spread. Eight rounds give an estimate, which Encoded refines.
  for (int round = 0; round < kRounds; ++round) {
    Rgb next{};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) next[r] += covariance[r * 3 + c] * axis[c];
    }
    // Scaling the largest part back to 1 stops the numbers from growing each round.
    const float longest = std::max({std::abs(next[0]), std::abs(next[1]), std::abs(next[2])});
    if (longest < 1e-6f) break;
    for (int c = 0; c < 3; ++c) axis[c] = next[c] / longest;
  }
  // This is the squared length. Dividing by it makes up for an axis that is not of length one: an
  // offset of (10, 10, 10) on the axis (1, 1, 1) gives 30 / 3 = 10, and ten axes from the mean is
  // the pixel again.
  const float length = axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2];
  // Zero stands for the mean, which lies between the extremes.
  float low = 0.0f;
  float high = 0.0f;
  for (const Rgb& pixel : pixels) {
    float along = 0.0f;
    for (int c = 0; c < 3; ++c) along += (pixel[c] - mean[c]) * axis[c] / length;
    low = std::min(low, along);
    high = std::max(high, along);
  }
  std::array<Rgb, 2> ends{};
  for (int c = 0; c < 3; ++c) {
    ends[0][c] = mean[c] + axis[c] * high;
    ends[1][c] = mean[c] + axis[c] * low;
  }
  return ends;
}

// Takes turns between choosing mixes for fixed colours and colours for fixed mixes, starting from
// the ends that Spread finds.
Block Encoded(const std::array<Rgb, 16>& pixels) {
  std::array<Rgb, 2> ends = Spread(pixels);
  Block best = Fitted(pixels, Quantized(ends[0]), Quantized(ends[1]));
  constexpr int kRefinements = 2;
  for (int round = 0; round < kRefinements && best.error > 0.0f; ++round) {
    const auto solved = Solved(pixels, best);
    if (!solved) break;
    const Block tried = Fitted(pixels, Quantized((*solved)[0]), Quantized((*solved)[1]));
    // Rounding to 16 bits can make the solved colours worse than the old ones. Another round would
    // start from the same block and get the same answer, so it stops here.
    if (tried.error >= best.error) break;
    best = tried;
  }
  return best;
}

// Writes 8 bytes and ignores alpha: the two colours, then two bits a pixel with the first pixel
// lowest.
void Colours(const std::array<std::array<std::uint8_t, 4>, 16>& pixels, std::uint8_t* out) {
  std::array<Rgb, 16> colours{};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    for (int c = 0; c < 3; ++c) colours[i][c] = pixels[i][c];
  }
  const Block block = Encoded(colours);
  std::uint32_t mixes = 0;
  for (int i = 0; i < 16; ++i) mixes |= static_cast<std::uint32_t>(block.mixes[i]) << (2 * i);
  const std::uint32_t words[] = {block.first | std::uint32_t{block.second} << 16, mixes};
  for (int w = 0; w < 2; ++w) {
    // Written byte by byte, so the result does not depend on the processor's byte order.
    for (int b = 0; b < 4; ++b) out[w * 4 + b] = static_cast<std::uint8_t>(words[w] >> (8 * b));
  }
}

/// One channel of each pixel: its lightest and darkest value, then three bits a pixel for the
/// nearest of the eight steps between them.
void Shades(const std::array<std::array<std::uint8_t, 4>, 16>& pixels, int channel,
            std::uint8_t* out) {
  int high = 0;
  int low = 255;
  for (const auto& pixel : pixels) {
    high = std::max<int>(high, pixel[channel]);
    low = std::min<int>(low, pixel[channel]);
  }
  out[0] = static_cast<std::uint8_t>(high);
  out[1] = static_cast<std::uint8_t>(low);
  std::uint64_t steps = 0;
  // A block of one value skips the loop, which would divide by zero. Its steps stay 0, which reads
  // as the lightest value.
  for (std::size_t i = 0; high > low && i < pixels.size(); ++i) {
    // Counted up from the darkest; the format numbers the lightest 0, the darkest 1 and the rest
    // down from the lightest.
    const int up = static_cast<int>(std::lround(7.0f * (pixels[i][channel] - low) / (high - low)));
    // Between 0 and 70, a value of 50 is 5 steps up and gets number 3, which the driver reads as
    // five sevenths of the way up, or 50.
    const int step = up == 7 ? 0 : (up == 0 ? 1 : 8 - up);
    steps |= static_cast<std::uint64_t>(step) << (3 * i);
  }
  // Sixteen pixels of three bits fill exactly these six bytes.
  for (int b = 0; b < 6; ++b) out[2 + b] = static_cast<std::uint8_t>(steps >> (8 * b));
}

std::vector<std::uint8_t> EncodedLevel(std::span<const std::uint8_t> rgba, int width, int height,
                                       BlockPicture::Kind kind) {
  // Rounded up, so a width of 5 takes two blocks and a width of 1 takes one.
  const int across = (width + 3) / 4;
  const int down = (height + 3) / 4;
  const int bytes = NamingOf(kind).bytes;
  // The leading size_t makes the whole product wide, where int could overflow.
  std::vector<std::uint8_t> blocks(std::size_t{1} * bytes * across * down);
  std::uint8_t* out = blocks.data();
  for (int y = 0; y < down; ++y) {
    for (int x = 0; x < across; ++x, out += bytes) {
      // A block past the edge repeats the last row and column.
      std::array<std::array<std::uint8_t, 4>, 16> pixels{};
      for (int i = 0; i < 16; ++i) {
        const int column = std::min(x * 4 + i % 4, width - 1);
        const int row = std::min(y * 4 + i / 4, height - 1);
        std::copy_n(&rgba[(std::size_t{1} * row * width + column) * 4], 4, pixels[i].begin());
      }
      if (kind == BlockPicture::Kind::Grey) {
        Shades(pixels, 0, out);
      } else if (kind == BlockPicture::Kind::Translucent) {
        // Alpha takes the first 8 bytes of the 16 and colour the rest.
        Shades(pixels, 3, out);
        Colours(pixels, out + 8);
      } else {
        Colours(pixels, out);
      }
    }
  }
  return blocks;
}

// Must round as EncodedLevel does, because Read refuses a level whose stored size differs from
// this.
std::size_t LevelBytes(BlockPicture::Kind kind, int width, int height) {
  return std::size_t{1} * NamingOf(kind).bytes * ((width + 3) / 4) * ((height + 3) / 4);
}

void Append(std::string& file, std::uint32_t value) {
  for (int b = 0; b < 4; ++b) file += static_cast<char>(value >> (8 * b));
}

void AppendPair(std::string& file, std::string_view key, std::string_view value) {
  std::string pair = fmt::format("{}{}{}{}", key, '\0', value, '\0');
  // The size counts both zero bytes but not the padding. The key "source" with the value "abc"
  // makes 6 + 1 + 3 + 1 = 11, stored as 11 and padded to 12.
  Append(file, static_cast<std::uint32_t>(pair.size()));
  pair.resize((pair.size() + 3) / 4 * 4, '\0');
  file += pair;
}

/// Reads a file front to back, and fails for good once it runs out.
class Reader {
 public:
  // Keeps a view, so the bytes must outlive the reader and all that it hands out.
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  bool failed() const { return failed_; }

  std::string_view Take(std::size_t count) {
    // A failure sticks and later reads come back empty, so a caller can take several values and
    // check once.
    if (failed_ || count > rest_.size()) {
      failed_ = true;
      return {};
    }
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }
  // Gives 0 after a failure, so a zero means something only if failed() is false.
  std::uint32_t Number() {
    const std::string_view bytes = Take(4);
    std::uint32_t value = 0;
    for (std::size_t b = 0; b < bytes.size(); ++b) {
      value |= std::uint32_t{static_cast<std::uint8_t>(bytes[b])} << (8 * b);
    }
    return value;
  }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

// Counts the full size too: 8 by 2 goes to 4 by 1, 2 by 1 and 1 by 1, which makes 4.
int LevelCount(int width, int height) {
  int count = 1;
  while (width > 1 || height > 1) {
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    ++count;
  }
  return count;
}

}  // namespace

BlockPicture BlockPicture::Encode(std::span<const std::uint8_t> rgba, int width, int height,
                                  Kind kind, bool smallerCopies) {
  BlockPicture picture{kind, width, height};
  // A copy, because each round replaces it with the halved picture.
  std::vector<std::uint8_t> pixels(rgba.begin(), rgba.end());
  for (int level = 0;; ++level) {
    // Shifting the full size gives the same sides as halving step by step in Halved, since both
    // round down and stop at 1.
    const int levelWidth = std::max(width >> level, 1);
    const int levelHeight = std::max(height >> level, 1);
    picture.levels.push_back(EncodedLevel(pixels, levelWidth, levelHeight, kind));
    if (!smallerCopies || (levelWidth == 1 && levelHeight == 1)) return picture;
    pixels = Halved(pixels, levelWidth, levelHeight);
  }
}

std::uint32_t BlockPicture::format() const { return NamingOf(kind).format; }

std::string BlockPicture::File() const {
  std::string file(kIdentifier);
  std::string pairs;
  AppendPair(pairs, kOrientationKey, kOrientation);
  AppendPair(pairs, kSourceKey, source);
  // Read unpacks the numbers after the first in this same order.
  const std::uint32_t header[] = {kSameOrder,
                                  0,  // Compressed, so no type of channel...
                                  1,
                                  0,  // ...and no layout of one.
                                  format(),
                                  NamingOf(kind).channels,
                                  static_cast<std::uint32_t>(width),
                                  static_cast<std::uint32_t>(height),
                                  0,  // Flat,
                                  0,  // alone,
                                  1,  // one face,
                                  static_cast<std::uint32_t>(levels.size()),
                                  static_cast<std::uint32_t>(pairs.size())};
  for (const std::uint32_t value : header) Append(file, value);
  file += pairs;
  for (const std::vector<std::uint8_t>& level : levels) {
    // Blocks are 8 or 16 bytes, so each level already ends on a multiple of four and needs no
    // padding.
    Append(file, static_cast<std::uint32_t>(level.size()));
    file.append(reinterpret_cast<const char*>(level.data()), level.size());
  }
  return file;
}

std::optional<BlockPicture> BlockPicture::Read(std::string_view file) {
  Reader reader(file);
  if (reader.Take(kIdentifier.size()) != kIdentifier || reader.Number() != kSameOrder) return {};
  std::array<std::uint32_t, 12> header{};
  for (std::uint32_t& value : header) value = reader.Number();
  const auto [type, typeSize, layout, format, channels, width, height, depth, elements, faces,
              levelCount, pairBytes] = header;
  if (reader.failed() || type != 0 || layout != 0 || depth != 0 || elements != 0 || faces != 1 ||
      width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
    return {};
  }
  const auto* naming = std::ranges::find(kNames, format, &Naming::format);
  if (naming == std::end(kNames)) return {};
  BlockPicture picture{naming->kind, static_cast<int>(width), static_cast<int>(height)};
  // More levels than the sides can be halved into are refused, which also bounds the shifts in the
  // loop below.
  if (levelCount < 1 ||
      levelCount > static_cast<std::uint32_t>(LevelCount(picture.width, picture.height))) {
    return {};
  }

  // A reader of its own keeps a damaged pair from running on into the levels. Such damage ends the
  // search for the source but does not reject the picture.
  Reader pairs(reader.Take(pairBytes));
  while (!reader.failed() && !pairs.failed()) {
    const std::uint32_t size = pairs.Number();
    if (pairs.failed()) break;
    const std::string_view pair = pairs.Take(size);
    // Skips the padding: one byte after a size of 11, none after 12.
    pairs.Take((4 - size % 4) % 4);
    const std::size_t split = pair.find('\0');
    if (split == std::string_view::npos) continue;
    std::string_view value = pair.substr(split + 1);
    if (value.ends_with('\0')) value.remove_suffix(1);
    if (pair.substr(0, split) == kSourceKey) picture.source = value;
  }

  for (std::uint32_t level = 0; level < levelCount; ++level) {
    const std::size_t wanted = LevelBytes(picture.kind, std::max(picture.width >> level, 1),
                                          std::max(picture.height >> level, 1));
    // Compared with the size worked out from the sides before anything is copied. A file that has
    // run out gives 0 here, which is never a right size.
    if (reader.Number() != wanted) return {};
    const std::string_view bytes = reader.Take(wanted);
    if (reader.failed()) return {};
    picture.levels.emplace_back(bytes.begin(), bytes.end());
  }
  return picture;
}

std::string StampOf(std::string_view bytes) {
  // FNV-1a over 64 bits, with the length beside it.
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char byte : bytes) {
    // The cast matters where char is signed: a byte above 127 would otherwise spread its sign over
    // the upper bits and change the hash.
    hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
  }
  return fmt::format("{}:{:016x}", bytes.size(), hash);
}

std::vector<std::uint8_t> Halved(std::span<const std::uint8_t> pixels, int width, int height) {
  const int halfWidth = std::max(width / 2, 1);
  const int halfHeight = std::max(height / 2, 1);
  // Steps in bytes to the next pixel and row. On a side of 1 the step is 0, so the same pixel is
  // counted twice instead of reading past the end. An odd side loses its last column or row: 5
  // becomes 2, made from columns 0 to 3.
  const int right = width > 1 ? 4 : 0;
  const int down = height > 1 ? width * 4 : 0;
  std::vector<std::uint8_t> half(std::size_t{4} * halfWidth * halfHeight);
  std::uint8_t* out = half.data();
  for (int y = 0; y < halfHeight; ++y) {
    for (int x = 0; x < halfWidth; ++x, out += 4) {
      const std::uint8_t* corner = &pixels[std::size_t{2} * (y * down + x * right)];
      // The bits of all four alphas together make 255 only when each is 255.
      if ((corner[3] & corner[right + 3] & corner[down + 3] & corner[right + down + 3]) == 255) {
        // Equal weights, which is most pixels: the same sums without dividing.
        for (int c = 0; c < 3; ++c) {
          out[c] =
              (corner[c] + corner[right + c] + corner[down + c] + corner[right + down + c] + 2) >>
              2;
        }
        out[3] = 255;
        continue;
      }
      int sums[4] = {};
      for (const int step : {0, right, down, right + down}) {
        // Weighting by alpha keeps the colour of clear pixels from bleeding in, and the added 1
        // keeps the sum above zero when all four are clear. One opaque pixel of 200 among three
        // clear black ones gives 51200 / 259, or 198.
        const int weight = corner[step + 3] + 1;
        for (int c = 0; c < 3; ++c) sums[c] += corner[step + c] * weight;
        sums[3] += weight;
      }
      for (int c = 0; c < 3; ++c) out[c] = (sums[c] + sums[3] / 2) / sums[3];
      // The sum holds four extra ones. Taking off 4 and adding 2 to round makes the minus 2: 259
      // becomes 64.
      out[3] = (sums[3] - 2) / 4;
    }
  }
  return half;
}

std::vector<std::uint16_t> Rgb565(std::span<const std::uint8_t> rgba, int width) {
  // Thresholds in sixteenths, spread so that no two near ones are alike.
  constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const auto channel = [](int value, int top, int threshold) {
    // Adds up to fifteen sixteenths of a step before rounding down, so neighbouring pixels round
    // differently and average out. The value 128 with top 31 is 15.56 steps: thresholds 7 to 15
    // give 16, the lower ones 15.
    return std::min((value * top * 16 + threshold * 255 + 127) / (255 * 16), top);
  };
  std::vector<std::uint16_t> packed(rgba.size() / 4);
  const std::uint8_t* pixel = rgba.data();
  std::uint16_t* out = packed.data();
  // Taken from the pixel count, so width must not be zero.
  const std::size_t height = packed.size() / width;
  for (std::size_t y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, pixel += 4) {
      const int threshold = kBayer[y & 3][x & 3];
      *out++ = static_cast<std::uint16_t>(channel(pixel[0], 31, threshold) << 11 |
                                          channel(pixel[1], 63, threshold) << 5 |
                                          channel(pixel[2], 31, threshold));
    }
  }
  return packed;
}

}  // namespace engine
