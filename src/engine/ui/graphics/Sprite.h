#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A picture for the interface. An empty one draws as a plain rectangle.
struct Sprite {
  Sprite() = default;
  Sprite(Texture texture) : texture(std::move(texture)) {}
  /// A resource path without extension.
  Sprite(std::string_view path) : texture(path) {}
  Sprite(const char* path) : texture(path) {}
  Sprite(const std::string& path) : texture(path) {}

  /// Empty when there is no such picture.
  static Sprite Find(std::string_view path) { return Texture::Find(path); }
  /// One whose edges keep their size when it is stretched.
  static Sprite Sliced(std::string_view path, float borderPixels, float pixelsPerUnit = 1.0f);
  /// Every picture in a resource folder, by name, with numbers in their natural order.
  static std::vector<Sprite> Sheet(std::string_view folder);

  Texture texture;
  float border = 0.0f;  ///< In the picture's pixels; 0 when it is not sliced.
  float pixelsPerUnit = 1.0f;

  /// The last piece of its path.
  std::string name() const;
  explicit operator bool() const { return static_cast<bool>(texture); }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
