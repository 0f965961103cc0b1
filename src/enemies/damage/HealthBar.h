#pragma once

#include "foundation/Common.h"

namespace engine {
class Image;
}

namespace game {

/// The bar that floats over someone once he has been hit.
class HealthBar final : public Component {
 public:
  Handle<Image> healthBarImage;

  void Show() { object().SetActive(true); }
  /// From 0 to 1. It turns from yellow to red at a half.
  void SetFill(float fill);
};

}  // namespace game
