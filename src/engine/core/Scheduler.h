#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Keeps every routine and delayed call, in the order they were started.
class Scheduler {
 public:
  static void RunDelayedCalls();
  static void ResumeAfterFrame();
  static void ResumeAfterPhysicsStep();
  /// Drops every routine and delayed call. Only for a start, when no component is left.
  static void Clear();

 private:
  static void Resume(bool physicsStep);
};

}  // namespace engine
