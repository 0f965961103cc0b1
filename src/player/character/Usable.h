#pragma once

#include <string_view>

namespace game {

/// The tag of what the player's use ray acts on.
inline constexpr std::string_view kUsableTag = "Usable";

/// For components on a usable object, or on one of its parents.
class Usable {
 public:
  virtual void PickUpItem() {}
  virtual void ActivateObject() {}

 protected:
  ~Usable() = default;
};

}  // namespace game
