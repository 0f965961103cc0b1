#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

struct TextureData;

/// A cheap, shared reference to a picture. Nothing is decoded or uploaded until it is drawn.
/// Texture coordinates run from (0, 0) at the picture's top left to (1, 1) at its bottom right.
class Texture {
 public:
  static constexpr int kLargestSide = 4096;

  /// A coarse grid over a picture, top row first, that marks the cells in which it shows anything.
  /// A clear cell is one whose texels, and those within kMargin of them, all have alpha 0: what
  /// filtering reads there is clear too, at the full size and at half size, with repeating or
  /// clamped edges.
  struct Coverage {
    static constexpr int kMostCells = 16;
    static constexpr int kMargin = 4;

    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
    /// A bit for each column.
    std::array<std::uint16_t, kMostCells> shown{};

    /// Four bytes for each pixel, top row first.
    static Coverage Of(std::span<const std::uint8_t> rgba, int width, int height);
    /// The first texel of a cell, or the end of the picture for `cells`.
    static int Start(int cell, int cells, int texels) { return cell * texels / cells; }
    bool Shown(int column, int row) const { return (shown[row] >> column & 1) != 0; }
  };

  /// No picture; it draws as plain white.
  Texture() = default;
  /// A resource path without extension. A missing picture is a logged error once it is drawn.
  Texture(std::string_view path);
  Texture(const char* path) : Texture(std::string_view(path)) {}
  Texture(const std::string& path) : Texture(std::string_view(path)) {}

  /// Empty when there is no such picture.
  static Texture Find(std::string_view path);
  /// From the bytes of a PNG or JPEG file. Empty when they are damaged or a side is too long.
  static Texture FromBytes(std::string_view bytes, int largestSide = kLargestSide);
  /// Four bytes for each pixel, top row first.
  static Texture FromPixels(int width, int height, std::span<const std::uint8_t> rgba);
  /// A blank picture of one byte for each pixel, drawn as white with that alpha; for glyphs.
  static Texture Alpha(int width, int height);
  /// Something for a Camera to draw into.
  static Texture Target(int width, int height);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Texture&) const = default;

  /// Empty unless it came from a resource.
  const std::string& path() const;
  /// In pixels; 0 for an empty or missing picture.
  int width() const;
  int height() const;
  Vec2 size() const { return {width(), height()}; }

  /// Overwrites a block of a picture made by FromPixels or Alpha; rows are tightly packed. Once a
  /// picture made by FromPixels has been drawn unchanged, the driver holds its only copy, so it
  /// can then only be written whole.
  void Write(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> pixels);

  /// Known once the driver has a picture that does not change, if this was asked before the driver
  /// had it; nothing otherwise.
  const Coverage* coverage() const;

  /// For the renderer.
  TextureData* data() const { return data_.get(); }

 private:
  std::shared_ptr<TextureData> data_;
};

}  // namespace engine
