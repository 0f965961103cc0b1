#pragma once

#include <functional>

#include "foundation/Common.h"

namespace game {

/// The bar that floats over someone once he has been hit. It faces the camera.
class HealthBar final : public Component {
 public:
  /// Paints the bar; bound by whoever builds it.
  std::function<void(float fill, Color color)> paint;

  void Show() { object().SetActive(true); }
  /// From 0 to 1.
  void SetFill(float fill);

 private:
  void LateUpdate() override;
};

}  // namespace game
