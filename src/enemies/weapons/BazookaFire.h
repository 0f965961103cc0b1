#pragma once

#include "foundation/Common.h"

namespace game {

/// A soldier's rocket launcher.
class BazookaFire final : public Component {
 public:
  Prefab bulletPrefab;
  Handle<Object> firePosition;
  float force = 100.0f;
  float accuracy = 75.0f;  ///< Percent; at 100 he aims exactly.

  /// Aims now, from `launcher`, and fires after `wait` seconds.
  void FireBazooka(Vec3 aimPoint, const Object& launcher, float wait);
  /// A random miss along world x.
  float CalculateInaccuracy() const;

 private:
  Routine Launch(Vec3 direction, float wait);
};

}  // namespace game
