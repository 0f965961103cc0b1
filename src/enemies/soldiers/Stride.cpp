/*
 * Measures how far the body moved over the ground in each frame, smooths that into a speed, and
 * derives both the animator's pace and the playback rate of each gait from it. Height changes do
 * not count.
 */
#include "enemies/soldiers/Stride.h"

namespace game {
namespace {

constexpr float kSmoothing = 12.0f;
// A pace is kept until the speed is well outside it, or a jostled soldier would flicker.
constexpr float kStartsWalking = 0.45f;
constexpr float kStopsWalking = 0.2f;
constexpr float kStartsRunning = 2.4f;
constexpr float kStopsRunning = 1.8f;

}  // namespace

void Stride::Start() {
  animator_ = object().Require<Animator>();
  lastPosition_ = object().position();
}

void Stride::LateUpdate() {
  if (time::Delta() <= 0.0f || !animator_->enabled()) return;
  const Vec3 moved = object().position() - std::exchange(lastPosition_, object().position());
  speed_ = Lerp(speed_, Length(Flat(moved)) / time::Delta(), kSmoothing * time::Delta());

  const int pace = animator_->GetInt(kPace);
  // At a speed of 2.0 a runner keeps running, while a walker keeps walking until he passes 2.4.
  const bool runs = speed_ > (pace == kRunning ? kStopsRunning : kStartsRunning);
  const bool walks = speed_ > (pace == kStill ? kStartsWalking : kStopsWalking);
  animator_->SetInt(kPace, runs ? kRunning : (walks ? kWalking : kStill));
  for (const Gait& gait : gaits) gait.state->speed = Clamp(speed_ / gait.metresASecond, 0.4f, 2.0f);
}

}  // namespace game
