/*
 * Shows a warning after a delay and counts down its seconds. Update leaves the timer alone while
 * the strip is hidden, so the delay does not shorten the countdown.
 */
#include "missions/hud/WarningNotify.h"

#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"

namespace game {

void WarningNotify::Notify(std::string_view warning, int timer, float invTime) {
  // Takes effect at once if a strip is already up.
  WarningText->text = Localized(warning);
  timer_ = static_cast<float>(timer);
  After(invTime, &WarningNotify::Enable);
}

void WarningNotify::Update() {
  if (!showWarning) return;
  timer_ -= time::Delta();
  WarningTime->text = std::to_string(RoundToInt(timer_));
  if (timer_ <= 0.0f) Disable();
}

void WarningNotify::SetShown(bool shown) {
  showWarning = shown;
  stripImage->SetActive(shown);
  cautionIcon->SetActive(shown);
  WarningText->object().SetActive(shown);
  WarningTime->object().SetActive(shown);
}

}  // namespace game
