/*
 * Hides rain under a roof, lets it be toggled, and varies the force on particles.
 */
#include "missions/effects/Weather.h"

#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "missions/CurrentMission.h"

namespace game {

Routine ChattDetector::Watch() {
  while (doDetect) {
    co_await Seconds(detectDelay);
    Detect();
  }
}

void ChattDetector::Detect() {
  // Watch tests doDetect before its wait; without this second test, rain switched off meanwhile
  // could be shown again.
  if (!doDetect) return;
  // Anything in detectMask within 50 units above counts as a roof.
  const bool roofed = physics::Raycast(object().position(), kUp, 50.0f, detectMask).has_value();
  if (roofed) log::Info("Chatt");
  Show(rainObj, !roofed);
}

void rainToggle::Toggle() {
  show = !show;
  if (ChattDetector* detector = scene::FindFirst<ChattDetector>()) detector->doDetect = show;
  for (const Handle<Object>& effect : rainFX) Show(effect, show);
}

void ParticleSystemRandomForce::NewForce() {
  object().Require<ParticleSystem>().force = {random::Range(xMin, xMax), random::Range(yMin, yMax),
                                              random::Range(zMin, zMax)};
}

}  // namespace game
