#pragma once

#include <utility>

namespace engine::gl {

/// Owns one of the driver's objects.
class Name {
 public:
  using Deleter = void (*)(int count, const unsigned* names);

  Name() = default;
  Name(void (*generate)(int count, unsigned* names), Deleter deleter) : deleter_(deleter) {
    generate(1, &value_);
  }
  Name(Name&& other) noexcept { *this = std::move(other); }
  Name& operator=(Name&& other) noexcept {
    std::swap(value_, other.value_);
    std::swap(deleter_, other.deleter_);
    return *this;
  }
  ~Name() {
    if (value_ != 0 && driverRunning) deleter_(1, &value_);
  }

  operator unsigned() const { return value_; }

  /// Cached resources outlive the driver, which has then freed their objects itself.
  static inline bool driverRunning = false;

 private:
  unsigned value_ = 0;
  Deleter deleter_ = nullptr;
};

}  // namespace engine::gl
