/*
 * Adds a NightVision while enabled and rewrites its tint, gain and vignette late in each frame
 * from the fields here.
 */
#include "player/weapons/DeferredNightVisionEffect.h"

namespace game {

void DeferredNightVisionEffect::OnDisable() {
  if (effect_) effect_->Remove();
}

void DeferredNightVisionEffect::LateUpdate() {
  constexpr float kBleach = 0.35f;
  effect_->tint = Lerp(m_NVColor, m_TargetBleachColor, kBleach).WithAlpha(1.0f);
  // With the defaults this is 1 + 0.025 * 100 = 3.5.
  effect_->gain = 1.0f + m_baseLightingContribution * m_LightSensitivityMultiplier;
  effect_->vignette = useVignetting ? 0.85f : 0.0f;
}

}  // namespace game
