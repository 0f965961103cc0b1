/*
 * Loads the look sensitivity from the preferences at the start, shows it on the slider, and stores
 * it again on request.
 */
#include "player/controls/SensitivityManager.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Slider.h"

namespace game {

namespace {

constexpr std::string_view kSensitivityKey = "Sensitivity";

}  // namespace

void SensitivityManager::Start() {
  sensitivity = prefs::GetFloat(kSensitivityKey, sensitivity);
  UpdateSensitivity();
}

void SensitivityManager::saveSensitivity() {
  // Without a slider, the value already held is stored.
  if (senSlider) sensitivity = senSlider->value();
  prefs::SetFloat(kSensitivityKey, sensitivity);
  prefs::Flush();
}

void SensitivityManager::UpdateSensitivity() {
  if (senSlider) senSlider->SetValue(sensitivity);
}

}  // namespace game
