/*
 * Encodes painted pictures into 4 by 4 pixel blocks, decodes them with a small decoder of its own
 * and measures how far the result is from the original. Because that decoder shares no code with
 * the encoder, a mistake in the encoder cannot cancel itself out. The tests also send pictures
 * through the file form and back, damage single bytes that must lead to a refusal, and check that
 * packing to 16 bits keeps average shades.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "engine/core/Random.h"
#include "engine/render/BlockPicture.h"

namespace engine {
namespace {

using Kind = BlockPicture::Kind;
using Shade = std::function<std::array<int, 4>(int x, int y)>;

// Calls the shade row by row with x running fastest and appends four bytes for a pixel, so shades
// that draw random numbers use them in a fixed order. Channel values must lie within 0 to 255, as
// the cast would wrap others round.
std::vector<std::uint8_t> Painted(int width, int height, const Shade& shade) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (const int channel : shade(x, y)) rgba.push_back(static_cast<std::uint8_t>(channel));
    }
  }
  return rgba;
}

// Splits a 5-6-5 colour and widens each part to 8 bits by repeating its top bits at the bottom, so
// that the largest value gives 255 and not 248: 31 << 3 | 31 >> 2 is 248 | 7.
std::array<int, 3> Widened(int color) {
  const int r = color >> 11;
  const int g = (color >> 5) & 63;
  const int b = color & 31;
  return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
}

/// A pixel of a colour block: two colours of 5, 6 and 5 bits, then two bits a pixel.
std::array<int, 3> ColourAt(const std::uint8_t* block, int pixel) {
  const int first = block[0] | block[1] << 8;
  const int second = block[2] | block[3] << 8;
  // Each byte holds a row of four pixels, the leftmost in the lowest bits. Pixel 5 is in byte 4 +
  // 1, bits 2 and 3.
  const int mix = (block[4 + pixel / 4] >> (2 * (pixel % 4))) & 3;
  const auto a = Widened(first);
  const auto b = Widened(second);
  std::array<int, 3> color{};
  for (int c = 0; c < 3; ++c) {
    // The two mixes lie a third of the way from either end: 200 and 100 give 166 and 133.
    const int values[] = {a[c], b[c], (2 * a[c] + b[c]) / 3, (a[c] + 2 * b[c]) / 3};
    // With the first colour not the greater, the last mix would be clear: never wanted here.
    color[c] = first > second || mix == 0 ? values[mix] : (mix == 3 ? 0 : (a[c] + b[c]) / 2);
  }
  return color;
}

/// A pixel of a block of one channel: two values, then three bits a pixel.
int ShadeAt(const std::uint8_t* block, int pixel) {
  std::uint64_t steps = 0;
  // Six bytes make 48 bits, three for each of the 16 pixels. They are joined first because a
  // pixel's bits can straddle two bytes.
  for (int b = 0; b < 6; ++b) steps |= std::uint64_t{block[2 + b]} << (8 * b);
  const int step = static_cast<int>((steps >> (3 * pixel)) & 7);
  const int a = block[0];
  const int b = block[1];
  if (step < 2) return step == 0 ? a : b;
  // Six steps between the two values: with 80 and 10, step 2 gives (6 * 80 + 10) / 7 = 70 and step
  // 7 gives 20.
  if (a > b) return ((8 - step) * a + (step - 1) * b) / 7;
  // With the first value not the greater there are only four steps between, and 6 and 7 stand for
  // exactly 0 and 255. With 10 and 60, step 2 gives (4 * 10 + 60) / 5 = 20.
  return step == 6 ? 0 : (step == 7 ? 255 : ((6 - step) * a + (step - 1) * b) / 5);
}

/// The full-size picture from its blocks, read as the format defines them, all low byte first,
/// without the encoder's help.
std::vector<std::uint8_t> Unblocked(const BlockPicture& picture) {
  // Rounded up, so that a width of 6 takes two blocks, the second only partly used.
  const int across = (picture.width + 3) / 4;
  const std::size_t size = picture.kind == Kind::Translucent ? 16 : 8;
  const std::vector<std::uint8_t>& bytes = picture.levels.at(0);
  // Filled with 255 so that alpha is opaque for the kinds that store none.
  std::vector<std::uint8_t> rgba(std::size_t{4} * picture.width * picture.height, 255);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // In a picture 6 wide, the pixel at x 5, y 4 is in block 1 * 2 + 1 = 3, and is pixel 1 of
      // it.
      const std::uint8_t* block = &bytes[size * ((y / 4) * across + x / 4)];
      const int pixel = (y % 4) * 4 + x % 4;
      std::uint8_t* out = &rgba[(std::size_t{1} * y * picture.width + x) * 4];
      if (picture.kind == Kind::Grey) {
        std::fill_n(out, 3, ShadeAt(block, pixel));
        continue;
      }
      if (picture.kind == Kind::Translucent) {
        // The first eight bytes of a translucent block hold alpha in the one-channel form, and the
        // colour block follows them.
        out[3] = ShadeAt(block, pixel);
        block += 8;
      }
      const auto color = ColourAt(block, pixel);
      std::copy(color.begin(), color.end(), out);
    }
  }
  return rgba;
}

struct Likeness {
  double mean = 0.0;  ///< Of the differences in each channel.
  int most = 0;
};

// Both pictures must have the same size, since the loop runs over the first and indexes the second
// alike. The bytes are widened to int before the subtraction, so a negative difference does not
// wrap.
Likeness Compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  Likeness likeness;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const int difference = std::abs(a[i] - b[i]);
    likeness.mean += difference / static_cast<double>(a.size());
    likeness.most = std::max(likeness.most, difference);
  }
  return likeness;
}

TEST(BlockPictureTest, BlocksComeBackCloseToThePictureAndTheFileReadsAgain) {
  // A fixed seed gives the noise cases the same grain in each run, so their limits cannot be
  // missed by chance.
  random::Seed(7);
  struct Case {
    const char* name;
    Kind kind = Kind::Colour;
    int width;
    int height;
    Shade shade;
    double mean;  ///< The largest mean difference allowed, out of 255.
    int most;
  };
  const Case cases[] = {
      {"flat", Kind::Colour, 8, 8,
       [](int, int) {
         return std::array{200, 120, 40, 255};
       },
       3.0, 4},
      {"hard edge", Kind::Colour, 8, 8,
       [](int x, int) {
         // The edge falls inside a block, which then has to hold two colours that are far apart.
         return x < 3 ? std::array{250, 20, 20, 255} : std::array{20, 20, 250, 255};
       },
       3.0, 4},
      {"gradient", Kind::Colour, 64, 16,
       [](int x, int y) {
         return std::array{x * 4, 255 - x * 4, y * 16, 255};
       },
       5.0, 12},
      {"noise", Kind::Colour, 32, 32,
       [](int, int) {
         const int grain = random::Range(0, 60);
         return std::array{90 + grain, 110 + grain, 60 + grain / 2, 255};
       },
       8.0, 40},
      {"ragged size", Kind::Colour, 6, 5,
       [](int x, int y) {
         // Neither 6 nor 5 is a multiple of four, so the blocks at the right and bottom reach
         // beyond the picture.
         const int shade = x * 20 + y * 10;
         return std::array{shade, shade, 100, 255};
       },
       6.0, 24},
      {"grey noise", Kind::Grey, 16, 16,
       [](int, int) {
         const int grey = random::Range(100, 160);
         return std::array{grey, grey, grey, 255};
       },
       3.0, 5},
      {"cut-out leaves", Kind::Translucent, 16, 8,
       [](int x, int y) {
         return std::array{40 + x, 120 + y, 30, (x + y) % 5 == 0 ? 0 : 255};
       },
       3.0, 6},
      {"soft smoke", Kind::Translucent, 16, 16,
       [](int x, int y) {
         // Alpha takes a different value in each pixel, from 0 to 255, which tests the eight steps
         // of an alpha block.
         return std::array{180, 180, 170, x * 16 + y};
       },
       3.0, 8},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    auto rgba = Painted(test.width, test.height, test.shade);
    BlockPicture picture = BlockPicture::Encode(rgba, test.width, test.height, test.kind);
    const Likeness likeness = Compare(Unblocked(picture), rgba);
    EXPECT_LE(likeness.mean, test.mean);
    EXPECT_LE(likeness.most, test.most);

    // Every smaller copy, down to one pixel.
    EXPECT_EQ(picture.levels.back().size(), test.kind == Kind::Translucent ? 16u : 8u);
    // The longer side decides: 64 by 16 halves six times and has 7 levels, while 6 by 5 has 3, as
    // log2(6) is cut down to 2.
    EXPECT_EQ(picture.levels.size(),
              1 + static_cast<std::size_t>(std::log2(std::max(test.width, test.height))));

    // Set after encoding, to show that the note travels with the file beside the pixels.
    picture.source = "from somewhere";
    const auto read = BlockPicture::Read(picture.File());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, test.kind);
    EXPECT_EQ(read->width, test.width);
    EXPECT_EQ(read->height, test.height);
    EXPECT_EQ(read->levels, picture.levels);
    EXPECT_EQ(read->source, "from somewhere");
  }
}

TEST(BlockPictureTest, ADamagedFileIsRefused) {
  const auto rgba = Painted(8, 4, [](int x, int) { return std::array{x * 30, 0, 0, 255}; });
  const std::string file = BlockPicture::Encode(rgba, 8, 4, Kind::Colour).File();
  // Copies the good file and replaces one byte, so a refusal can have no other cause.
  const auto changed = [&](std::size_t at, char byte) {
    std::string copy = file;
    copy[at] = byte;
    return copy;
  };
  constexpr std::size_t kFormatAt = 28;
  // The width is stored low byte first. Changing the first byte makes 8 into 9, which no longer
  // fits the data, and 0x7F in the fourth makes a width of over two billion.
  constexpr std::size_t kWidthAt = 36;
  // An 8 by 4 picture has four levels, so both 9 and 0 contradict its size.
  constexpr std::size_t kLevelsAt = 56;
  const std::string cases[] = {
      "",
      file.substr(0, file.size() - 1),
      changed(1, 'L'),
      changed(kFormatAt, '\x01'),
      changed(kWidthAt, '\x09'),
      changed(kWidthAt + 3, '\x7F'),
      changed(kLevelsAt, '\x09'),
      changed(kLevelsAt, '\x00'),
  };
  // The untouched file must read, or the refusals below would prove nothing.
  EXPECT_TRUE(BlockPicture::Read(file));
  for (const std::string& damaged : cases) EXPECT_FALSE(BlockPicture::Read(damaged));
}

TEST(BlockPictureTest, SixteenBitColourKeepsTheAverageOfEachShade) {
  // Shades about halfway between two 16-bit steps, where rounding is off by half a step and a
  // smooth slope of them shows bands.
  const std::array<int, 3> shades[] = {{103, 51, 185}, {152, 79, 36}, {20, 219, 70}};
  constexpr int kSquare = 4;  ///< Meets every threshold of the dither once.
  constexpr int kWidth = kSquare * std::size(shades);
  const auto rgba = Painted(kWidth, kSquare, [&](int x, int) {
    const std::array<int, 3>& shade = shades[x / kSquare];
    return std::array{shade[0], shade[1], shade[2], 255};
  });
  // The width is passed along because the dither depends on a pixel's place in its row and column.
  const std::vector<std::uint16_t> packed = Rgb565(rgba, kWidth);
  ASSERT_EQ(packed.size(), rgba.size() / 4);
  for (std::size_t square = 0; square < std::size(shades); ++square) {
    std::array<double, 3> seen{};
    for (int y = 0; y < kSquare; ++y) {
      for (int x = 0; x < kSquare; ++x) {
        const std::array<int, 3> widened =
            Widened(packed[std::size_t{1} * y * kWidth + square * kSquare + x]);
        // Averaged over the 16 pixels of a square. Red 103 lies midway between the steps 99 and
        // 107, so a single step for the whole square would be off by 4, while a mix of both comes
        // within 1.
        for (int c = 0; c < 3; ++c) seen[c] += widened[c] / double{kSquare * kSquare};
      }
    }
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen[c], shades[square][c], 1.0) << square << c;
  }
  // Black, white and red sit at the ends of the range, where the dither must not push a channel
  // off its end: they have to come out exact.
  const std::uint8_t extremes[] = {0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255};
  EXPECT_EQ(Rgb565(extremes, 3), (std::vector<std::uint16_t>{0x0000, 0xFFFF, 0xF800}));
}

}  // namespace
}  // namespace engine
