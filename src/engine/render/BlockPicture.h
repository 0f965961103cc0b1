#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture cut into blocks of 4 by 4 pixels, each block two colours and, for every pixel, one of
/// four mixes of them, in 8 bytes: an eighth of the room of four channels. A grey picture's blocks
/// hold two shades and one of eight mixes for each pixel instead, and a translucent picture's add
/// such a block for the alpha. The driver keeps them so and reads the blocks while drawing. The
/// file lies beside the picture it was made from, with the extension ".ktx", in the standard
/// container for the driver's compressed formats.
struct BlockPicture {
  enum class Kind { Colour, Grey, Translucent };

  Kind kind = Kind::Colour;
  int width = 0;
  int height = 0;
  /// The full size first, then perhaps each smaller copy for the distance, down to one pixel.
  std::vector<std::vector<std::uint8_t>> levels;
  /// StampOf the file that it was made from.
  std::string source;

  /// Four bytes a pixel, top row first. Colour ignores the alpha, and Grey all but red.
  static BlockPicture Encode(std::span<const std::uint8_t> rgba, int width, int height, Kind kind,
                             bool smallerCopies = true);
  /// Empty unless the bytes are a whole file as File writes it.
  static std::optional<BlockPicture> Read(std::string_view file);

  /// The driver's name for these blocks.
  std::uint32_t format() const;
  std::string File() const;
};

/// Tells the bytes of one file from those of another, so that a block picture made from an older
/// picture is known to be stale.
std::string StampOf(std::string_view bytes);

/// Half the size, four bytes a pixel. Colours count by their alpha, so that clear pixels leave no
/// dark fringe.
std::vector<std::uint8_t> Halved(std::span<const std::uint8_t> pixels, int width, int height);

/// Five bits of red, six of green and five of blue in each 16-bit pixel, with an ordered dither so
/// that smooth shades keep their average and show no bands. Alpha is dropped.
std::vector<std::uint16_t> Rgb565(std::span<const std::uint8_t> rgba, int width);

}  // namespace engine
