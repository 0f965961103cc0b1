/*
 * Reads numbers from the raw buffers of a parsed glTF file. The constructor checks the whole array
 * against its buffer once, after which Number, Index and Vector go through Address, which checks
 * only the element and component. An accessor points into the model's own bytes, so the model must
 * outlive it unchanged.
 */
#include "engine/render/gltf/Accessor.h"

#include <tiny_gltf.h>

#include <stdexcept>

namespace engine::gltf {
namespace {

// Copies the bytes because the address need not be aligned for T.
template <class T>
T Load(const unsigned char* address) {
  T value;
  std::memcpy(&value, address, sizeof(T));
  return value;
}

template <class T>
float LoadInteger(const unsigned char* address, bool normalized) {
  const float value = Load<T>(address);
  // A normalized byte of 255 becomes 1.0 and 51 becomes 0.2.
  return normalized ? value / std::numeric_limits<T>::max() : value;
}

}  // namespace

Accessor::Accessor(const tinygltf::Model& file, int index) {
  if (index < 0) return;
  const tinygltf::Accessor& accessor = file.accessors.at(index);
  const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
  const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
  const int stride = accessor.ByteStride(view);
  const std::size_t offset = view.byteOffset + accessor.byteOffset;
  count_ = accessor.count;
  stride_ = stride;
  components_ = tinygltf::GetNumComponentsInType(accessor.type);
  componentType_ = accessor.componentType;
  componentSize_ = tinygltf::GetComponentSizeInBytes(componentType_);
  normalized_ = accessor.normalized;
  // An empty array must leave before the check, where count_ - 1 would wrap around.
  if (count_ == 0) return;
  // The last element needs only its own bytes, not a full stride: three elements of 12 bytes at
  // stride 16 need 44. Bounding the count first keeps the product small.
  if (stride <= 0 || count_ > buffer.size() || offset > buffer.size() ||
      offset + (count_ - 1) * stride_ + static_cast<std::size_t>(components_) * componentSize_ >
          buffer.size()) {
    throw std::runtime_error("an array runs past its buffer");
  }
  start_ = buffer.data() + offset;
}

const unsigned char* Accessor::Address(std::size_t element, int component) const {
  if (element >= count_ || component >= components_) {
    throw std::runtime_error("an array is too short");
  }
  return start_ + element * stride_ + static_cast<std::size_t>(component) * componentSize_;
}

float Accessor::Number(std::size_t element, int component) const {
  const unsigned char* address = Address(element, component);
  switch (componentType_) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return Load<float>(address);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return LoadInteger<std::uint8_t>(address, normalized_);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return LoadInteger<std::int8_t>(address, normalized_);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return LoadInteger<std::uint16_t>(address, normalized_);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return LoadInteger<std::int16_t>(address, normalized_);
    default:
      throw std::runtime_error("an array has the wrong type");
  }
}

std::uint32_t Accessor::Index(std::size_t element) const {
  // Read directly, since a float holds every whole number only up to 16777216.
  if (componentSize_ == 4) return Load<std::uint32_t>(Address(element, 0));
  return static_cast<std::uint32_t>(Number(element));
}

Vec4 Accessor::Vector(std::size_t element) const {
  Vec4 value(1.0f);
  for (int i = 0; i < std::min(components_, 4); ++i) value[i] = Number(element, i);
  return value;
}

}  // namespace engine::gltf
