#pragma once

#include "engine/render/CameraEffects.h"
#include "foundation/Common.h"

namespace game {

/// Night vision set by light sensitivity, as an alternative to tuning a NightVision by hand.
class DeferredNightVisionEffect final : public Component {
 public:
  Color m_NVColor{0.0f, 1.0f, 0.1724138f, 0.0f};
  /// The colour that the picture pales towards.
  Color m_TargetBleachColor{1.0f, 1.0f, 1.0f, 0.0f};
  float m_baseLightingContribution = 0.025f;
  float m_LightSensitivityMultiplier = 100.0f;
  bool useVignetting = true;

 private:
  void OnEnable() override { effect_ = object().Add<NightVision>(); }
  void OnDisable() override;
  void LateUpdate() override;

  Handle<NightVision> effect_;
};

}  // namespace game
