#pragma once

#include "foundation/Common.h"

namespace game {

/// Stops the rain while there is a roof overhead.
class ChattDetector final : public Component {
 public:
  Handle<Object> rainObj;
  LayerMask detectMask = 0;
  float detectDelay = 0.0f;  ///< Seconds between looks.
  /// Once it has been found off, the looking never resumes.
  bool doDetect = false;

  void Detect();

 private:
  void Start() override { Run(&ChattDetector::Watch); }
  Routine Watch();
};

/// Switches the scene's rain off and on.
class rainToggle final : public Component {
 public:
  std::vector<Handle<Object>> rainFX;
  bool show = true;

  void Toggle();
};

/// Blows the particles beside it in a new direction every so often.
class ParticleSystemRandomForce final : public Component {
 public:
  float xMin = -3.0f, xMax = 3.0f;
  float yMin = 1.0f, yMax = 1.0f;
  float zMin = 0.0f, zMax = 0.0f;
  float delay = 5.0f;

  void NewForce();

 private:
  void Start() override { Every(delay, delay, &ParticleSystemRandomForce::NewForce); }
};

}  // namespace game
