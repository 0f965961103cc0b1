#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace engine {

/// Makes the colliders on and below its object pressable, where the interface does not cover them.
class ColliderButton final : public Component {
 public:
  Event<> onPress;
  /// Follows every press.
  Event<> onRelease;
  /// The finger lifted on the same object.
  Event<> onClick;

  /// The one that the frontmost camera shows at a screen point. May be null.
  static ColliderButton* At(Vec2 screenPoint);

 private:
  void OnEnable() override { ++runningCount_; }
  void OnDisable() override { --runningCount_; }

  static inline int runningCount_ = 0;
};

}  // namespace engine
