/*
 * Turns a countdown's remaining seconds into the HUD's warning and the offer of time, and checks
 * wave indexes against the scene's lists.
 */
#include "missions/Countdown.h"

#include "ads/offers/AdButtonScheduling.h"
#include "missions/GUIManagerInGame.h"

namespace game {
namespace {

/// Extra time is offered under this many seconds.
constexpr float kOfferCutoff = 15.0f;

}  // namespace

void ReportTimeLeft(float seconds) {
  GUIManagerInGame& hud = *GUIManagerInGame::instance;
  if (seconds > 0.0f && seconds < hud.lowTimeCutoff) {
    hud.TriggerLowTime();
  } else {
    hud.UnTriggerLowTime();
  }

  const Handle<AdButtonScheduling> offers = AdButtonScheduling::instance;
  // A negative time clears the HUD's warning above but leaves the offer as it was; zero clears
  // both.
  if (!offers || seconds < 0.0f) return;
  if (seconds > 0.0f && seconds < kOfferCutoff) {
    offers->TriggerLowTime();
  } else {
    offers->UnTriggerLowTime();
  }
}

bool HasTimedWave(int wave, std::size_t waves, const std::vector<float>& waveTimers) {
  // The shorter list decides: with 3 waves and 2 timers, wave 2 is refused.
  if (wave >= 0 && static_cast<std::size_t>(wave) < std::min(waves, waveTimers.size())) return true;
  log::Error("The scene has no timed wave {}", wave);
  return false;
}

}  // namespace game
