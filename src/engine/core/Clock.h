#pragma once

namespace engine {

/// The state behind engine::time. Sums are doubles, so that a long game does not drift.
struct Clock {
  /// Covers the rounding of a sum of frame lengths, so that a wait ends in the frame it names.
  static constexpr double kSlack = 1e-5;

  double now = 0.0;
  double realNow = 0.0;
  double physicsNow = 0.0;
  double sceneLoadedAt = 0.0;
  double sinceLaunch = 0.0;  ///< Unlike the others, also runs while the game is held.
  float delta = 0.0f;
  float realDelta = 0.0f;
  float smoothDelta = 0.0f;
  float scale = 1.0f;
  int frame = 0;
  bool inPhysicsStep = false;

  static Clock& Get();

  void BeginFrame(float seconds, bool held);
  /// Moves on to the next physics step; false when this frame has no more.
  bool NextPhysicsStep();
  double current() const { return inPhysicsStep ? physicsNow : now; }
};

}  // namespace engine
