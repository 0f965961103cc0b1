#pragma once

#include "foundation/Common.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

/// The look sensitivity, and its slider in the settings.
class SensitivityManager final : public Component {
 public:
  static inline Handle<SensitivityManager> instance;
  static constexpr float kDefault = 3.21f;

  float sensitivity = kDefault;
  Handle<Slider> senSlider;

  /// Takes the slider's value and stores it.
  void saveSensitivity();
  /// Puts the stored value back on the slider.
  void UpdateSensitivity();

 private:
  void Awake() override { instance = this; }
  void Start() override;
};

}  // namespace game
