#pragma once

#include <cstdint>
#include <cstring>

namespace engine {

/// The identity of a member function, by which routines, delayed calls and handlers are cancelled.
class MethodKey {
 public:
  MethodKey() = default;
  template <class Method, class Class>
  MethodKey(Method Class::*method) {
    static_assert(sizeof(method) == sizeof(words_));
    std::memcpy(words_, &method, sizeof(method));
  }

  bool operator==(const MethodKey&) const = default;

 private:
  std::uintptr_t words_[2] = {};
};

}  // namespace engine
