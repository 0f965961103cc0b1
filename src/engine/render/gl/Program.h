#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine::gl {

/// The texture units, which the shaders' samplers are named after.
enum class Unit { Texture, Lightmap, ShadowMap, Panorama };

/// A shader from assets/Shaders. It lasts as long as the driver's context.
class Program {
 public:
  /// Throws when the file is missing or does not compile.
  Program(std::string_view name, const std::vector<std::string_view>& defines = {});

  void Use() const;
  /// `uniform` must be a literal: its address is the key to its cached location.
  void Set(const char* uniform, float value);
  void Set(const char* uniform, Vec2 value);
  void Set(const char* uniform, Vec3 value);
  void Set(const char* uniform, Vec4 value);
  void Set(const char* uniform, const Mat4& value);
  void Set(const char* uniform, std::span<const Vec3> values);
  void Set(const char* uniform, std::span<const Vec4> values);

 private:
  int Locate(const char* uniform);

  unsigned name_ = 0;
  std::map<const char*, int> locations_;
};

}  // namespace engine::gl
