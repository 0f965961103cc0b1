/*
 * Drives the menus by touches and waits, all built on Frame, which steps the session once or sits
 * through an ad. Taps go through the session's hand and then Settle, so the screen has moved on
 * before the caller looks again.
 */
#include "playtest/Fingers.h"

#include <cmath>

#include "playtest/bot/Bot.h"

namespace playtest {
namespace {

/// Long enough for the kit's transitions.
constexpr float kAfterTap = 0.3f;

}  // namespace

void Fingers::Frame() {
  if (!SitThroughAd(session_)) {
    session_.Step();
    ++frames_;
  }
  // The callback may itself tap and so come back into Frame; between_ keeps it from being called
  // again inside itself.
  if (!betweenFrames || between_) return;
  between_ = true;
  betweenFrames();
  between_ = false;
}

long long Fingers::FramesIn(float seconds) const {
  return frames_ + static_cast<long long>(std::lround(seconds / Session::kFrame));
}

void Fingers::Settle(float seconds) {
  for (const long long until = FramesIn(seconds); frames_ < until;) Frame();
}

bool Fingers::Await(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before any frame, so one that already holds costs no time.
  for (const long long until = FramesIn(seconds); !condition();) {
    if (frames_ > until) return false;
    Frame();
  }
  return true;
}

bool Fingers::Tap(std::string_view path) { return Hand::CanTap(path) && MustTap(path); }

bool Fingers::MustTap(std::string_view path) {
  const bool tapped = session_.hand.Tap(path);
  Settle(kAfterTap);
  return tapped;
}

bool Fingers::Tap(Object& control) {
  const bool tapped = session_.hand.Tap(control);
  Settle(kAfterTap);
  return tapped;
}

bool Fingers::Reach(std::string_view path, std::string_view previous, std::string_view next) {
  constexpr int kMostSteps = 16;
  // Goes forward until the step button fails or 16 steps are made, then back likewise.
  for (const std::string_view step : {next, previous}) {
    for (int steps = 0; !Hand::CanTap(path) && steps < kMostSteps; ++steps) {
      if (!Tap(step)) break;
    }
  }
  return Tap(path);
}

bool Fingers::TapWhenReady(std::string_view path, float seconds) {
  return Await([path] { return Hand::CanTap(path); }, seconds) && Tap(path);
}

void Fingers::Back() {
  session_.hand.Hit(Key::Escape);
  Settle(kAfterTap);
}

}  // namespace playtest
