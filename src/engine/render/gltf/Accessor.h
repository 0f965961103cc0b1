#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math/Vector.h"

namespace tinygltf {
class Model;
}

namespace engine::gltf {

/// One of a file's typed arrays, checked against the size of its buffer.
class Accessor {
 public:
  /// A negative index gives an empty array. Throws when the file is damaged.
  Accessor(const tinygltf::Model& file, int index);

  std::size_t size() const { return count_; }
  float Number(std::size_t element, int component = 0) const;
  std::uint32_t Index(std::size_t element) const;
  /// Components that the array lacks are 1.
  Vec4 Vector(std::size_t element) const;

 private:
  const unsigned char* Address(std::size_t element, int component) const;

  const unsigned char* start_ = nullptr;
  std::size_t count_ = 0;
  std::size_t stride_ = 0;
  int components_ = 0;
  int componentType_ = 0;
  int componentSize_ = 0;
  bool normalized_ = false;
};

// glTF is right-handed; mirroring x makes it ours.

inline Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Quat MirrorRotation(Vec4 xyzw) { return {xyzw.w, xyzw.x, -xyzw.y, -xyzw.z}; }
inline Mat4 Mirror(Mat4 m) {
  for (int i = 1; i < 4; ++i) {
    m[0][i] = -m[0][i];
    m[i][0] = -m[i][0];
  }
  return m;
}

}  // namespace engine::gltf
