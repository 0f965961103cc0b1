/*
 * Sets the bar's length and colour together; a fill of exactly 0.5 is already red.
 */
#include "enemies/damage/HealthBar.h"

#include "engine/ui/graphics/Image.h"

namespace game {

void HealthBar::SetFill(float fill) {
  healthBarImage->SetFill(fill);
  healthBarImage->color = fill > 0.5f ? colors::kYellow : colors::kRed;
}

}  // namespace game
