/*
 * Works out a fade's alpha from the clock when asked, so no update is needed.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/ui/Ui.h"

namespace engine {

void Graphic::FadeTo(float alpha, float realSeconds) {
  // Read before the other fields change, so an interrupted fade goes on from the alpha it had
  // reached.
  fadeFrom_ = fadeAlpha();
  fadeTo_ = alpha;
  fadeStart_ = ui::Clock();
  fadeLength_ = realSeconds;
}

float Graphic::fadeAlpha() const {
  if (fadeLength_ <= 0.0f) return fadeTo_;
  return Lerp(fadeFrom_, fadeTo_, (ui::Clock() - fadeStart_) / fadeLength_);
}

}  // namespace engine
