#pragma once

#include <string_view>

#include "bake/kit/Common.h"

namespace bake {

/// A picture with straight alpha. Pixel (0, 0) and uv (0, 0) are its top left corner.
class Image {
 public:
  Image(int width, int height, Color fill = colors::kClear);
  /// `shade` gets the uv of each pixel's centre.
  Image(int width, int height, const std::function<Color(Vec2 uv)>& shade);

  int width() const { return width_; }
  int height() const { return height_; }

  /// Coordinates wrap around, here and in all drawing, so that what is drawn tiles.
  Color& At(int x, int y) { return pixels_[Index(x, y)]; }
  Color At(int x, int y) const { return pixels_[Index(x, y)]; }
  Color Sample(Vec2 uv) const;

  /// Lays `color` over a pixel.
  void Blend(int x, int y, Color color);
  /// An anti-aliased line with round ends, in pixels; a dot when both ends are the same.
  void Stroke(Vec2 from, Vec2 to, float fromRadius, float toRadius, Color color);
  Image& Apply(const std::function<Color(Vec2 uv, Color old)>& shade);
  Image& Blur(int radius);
  /// Gives clear pixels the colour of their neighbours, so that filtering leaves no dark fringe.
  Image& Bleed();
  /// Smaller by a whole factor, averaged.
  Image Reduced(int factor) const;

  /// Writes `path`.png, without an alpha channel when the picture is opaque, and its blocks beside
  /// it, in `path`.ktx, unless it is one of the interface's, a tiling surface or an effect.
  void Save(const std::string& path) const;
  /// Whether a picture is seen from afar, and so needs smaller copies in its blocks.
  enum class Distance { Seen, Never };
  /// Writes `path`.jpg, and its blocks: for large, soft, opaque pictures that are not a model's
  /// base texture.
  void SaveJpeg(const std::string& path, Distance distance = Distance::Seen) const;

 private:
  bool Opaque() const;
  /// `written` is the file that the blocks are made from.
  void SaveBlocks(const std::string& path, std::string_view written, Distance distance) const;
  std::vector<std::uint8_t> Bytes(int channels) const;
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>((y % height_ + height_) % height_) * width_ +
           (x % width_ + width_) % width_;
  }

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace bake
