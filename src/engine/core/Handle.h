#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

/// The base of everything that a Handle can refer to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked();
  ~Tracked();

 private:
  template <class T>
  friend class Handle;

  /// A pooled counter that outlives us, and steps on when we die.
  std::uint32_t* generation_;
};

[[noreturn]] void ThrowEmptyHandle();

/// A weak reference: it tests false once its target is destroyed, and following it then throws.
/// The engine catches that around the one callback, logs an error and goes on.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : Handle(&target) {}
  Handle(T* target) : target_(target) {
    if (!target) return;
    generation_ = static_cast<const Tracked*>(target)->generation_;
    expected_ = *generation_;
  }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.get())) {}

  /// Null when empty.
  T* get() const { return generation_ && *generation_ == expected_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  T* operator->() const {
    T* target = get();
    if (!target) ThrowEmptyHandle();
    return target;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  const std::uint32_t* generation_ = nullptr;
  std::uint32_t expected_ = 0;
};

}  // namespace engine
