#pragma once

#include "foundation/Common.h"

namespace game {

/// Grows its object with the width of the interface, so that a wide screen gets a wider look.
class WeaponSizesWithScreen final : public Component {
 public:
  float sWidth = 1024.0f;  ///< The width, in interface units, at which the size stays as it is.
  float sHeight = 640.0f;  ///< Not read.

 private:
  void Start() override;
};

/// Magnifies an item of a horizontal strip as it nears the middle of the screen, up to half as
/// large again.
class Scrollitems final : public Component {
 public:
  Vec3 orignalScale = kOne;
  float area = 0.0f;  ///< Pixels either side of the middle in which the item grows.

 private:
  void Start() override;
  void Update() override;
};

}  // namespace game
