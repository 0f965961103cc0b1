#pragma once

namespace engine {

/// A component that is told when a finger or the mouse lands on its object's collider, as the
/// main camera sees it, where no part of the interface is in the way.
class PointerPressable {
 public:
  virtual void OnPointerPress() = 0;

 protected:
  ~PointerPressable() = default;
};

namespace physics {

/// Tells the colliders under the fingers that landed in this frame.
void PressCollidersUnderPointer();

}  // namespace physics
}  // namespace engine
