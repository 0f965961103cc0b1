#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Keeps every routine and delayed call, in the order they were started.
class Scheduler {
 public:
  static void RunDelayedCalls();
  static void ResumeAfterFrame();
  static void ResumeAfterPhysicsStep();

 private:
  static void Resume(bool physicsStep);
};

}  // namespace engine
