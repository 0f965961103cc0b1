/*
 * Advances the one Clock and answers time queries from it. BeginFrame moves game and real time on;
 * NextPhysicsStep then moves physics time after them one step per call, and the call that returns
 * false also ends the physics view that Delta and SmoothDelta give.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

Clock theClock;

}  // namespace

Clock& Clock::Get() { return theClock; }

void Clock::BeginFrame(float seconds, bool held) {
  constexpr float kSmoothing = 0.2f;
  ++frame;
  realDelta = Clamp(seconds, 0.0f, time::kLongestFrame);
  delta = held ? 0.0f : realDelta * scale;
  // After a standstill the average starts afresh from this frame, not from 0.
  smoothDelta = delta > 0.0f && smoothDelta > 0.0f ? Lerp(smoothDelta, delta, kSmoothing) : delta;
  now += delta;
  sinceLaunch += realDelta;
  if (!held) realNow += realDelta;
}

bool Clock::NextPhysicsStep() {
  // With physicsNow at 0.04 and now at 0.07, one step runs, to 0.06; the next would need 0.08.
  inPhysicsStep = physicsNow + time::kPhysicsStep <= now + kSlack;
  if (inPhysicsStep) physicsNow += time::kPhysicsStep;
  return inPhysicsStep;
}

namespace time {

float Now() { return static_cast<float>(theClock.current()); }
float Delta() { return theClock.inPhysicsStep ? kPhysicsStep : theClock.delta; }
float SmoothDelta() { return theClock.inPhysicsStep ? kPhysicsStep : theClock.smoothDelta; }

float SinceSceneLoad() {
  // Inside a physics step the time can lie before the moment of loading.
  return static_cast<float>(std::max(0.0, theClock.current() - theClock.sceneLoadedAt));
}

float PhysicsNow() { return static_cast<float>(theClock.physicsNow); }

float PhysicsLead() {
  return Clamp01(static_cast<float>(theClock.current() - theClock.physicsNow) / kPhysicsStep);
}

float RealNow() { return static_cast<float>(theClock.realNow); }
float RealDelta() { return theClock.realDelta; }
int Frame() { return theClock.frame; }
float Scale() { return theClock.scale; }
void SetScale(float scale) { theClock.scale = std::max(0.0f, scale); }

}  // namespace time
}  // namespace engine
