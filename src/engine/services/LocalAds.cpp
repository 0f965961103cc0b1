/*
 * Runs delayed callbacks for both local ad networks and puts house ads on screen. Later queues
 * into pending and Tick drains it; Fetch and Present build on that queue. The conditions and
 * showing are shared state that Reset restores.
 */
#include "engine/services/LocalAds.h"

#include "engine/core/Application.h"

namespace engine::localAds {
namespace {

struct Pending {
  float secondsLeft;
  std::function<void()> callback;
};

std::vector<Pending> pending;
std::optional<FullScreenAd::Format> showing;

void Tick(float seconds) {
  // Due entries leave pending before their callbacks run, since a callback may call Later and grow
  // the vector; what it adds waits for the next tick. With ticks of 0.02, a delay of 0.05 goes to
  // 0.03, then 0.01, and runs on the third.
  std::vector<Pending> due;
  std::erase_if(pending, [&](const Pending& entry) {
    if (entry.secondsLeft <= seconds) due.push_back(entry);
    return entry.secondsLeft <= seconds;
  });
  for (Pending& entry : pending) entry.secondsLeft -= seconds;
  for (const Pending& entry : due) entry.callback();
}

}  // namespace

AdConditions& FirstNetwork() {
  static AdConditions conditions;
  return conditions;
}

AdConditions& SecondNetwork() {
  static AdConditions conditions;
  return conditions;
}

std::optional<FullScreenAd::Format> Showing() { return showing; }

void Later(float seconds, std::function<void()> callback) {
  static bool ticking = false;
  if (!std::exchange(ticking, true)) app::Ticked().Add(Tick);
  pending.push_back({seconds, std::move(callback)});
}

void Fetch(const AdConditions& conditions, const std::function<void(bool)>& done) {
  // hasAds and the screen are looked at when the delay ends, not when the load is asked for.
  Later(conditions.loadSeconds,
        [&conditions, done] { done(conditions.hasAds && HouseAdScreen::instance); });
}

bool Present(const AdConditions& conditions, FullScreenAd::Format format,
             const std::function<void(bool)>& closed) {
  if (!conditions.canShow || !HouseAdScreen::instance || app::Held()) return false;
  showing = format;
  app::Hold();
  // The game is let go a frame later, so that the tap or key that closed the ad does not reach it.
  HouseAdScreen::instance->Present(format, [closed](bool watched) {
    app::Post([closed, watched] {
      Later(0.0f, [closed, watched] {
        // Cleared before closed runs, so its handlers find Showing() empty.
        showing.reset();
        app::Release();
        closed(watched);
      });
    });
  });
  return true;
}

void Reset() {
  pending.clear();
  showing.reset();
  FirstNetwork() = {};
  SecondNetwork() = {};
  ResetPlacements();
}

}  // namespace engine::localAds
