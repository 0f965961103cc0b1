#pragma once

namespace engine {

/// Walks a container from its last element to its first: `for (Object* child : Backwards(list))`.
/// The container must outlive the loop, so pass a named one, not a temporary.
template <typename Container>
class Backwards {
 public:
  explicit Backwards(Container& container) : container_(container) {}

  auto begin() const { return container_.rbegin(); }
  auto end() const { return container_.rend(); }

 private:
  Container& container_;
};

}  // namespace engine
