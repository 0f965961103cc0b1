#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Common.h"

namespace game {

/// Matches the legs to the ground: it tells the animator beside it whether the body is moving, and
/// plays each gait as fast as he really goes, so that his feet do not slide.
class Stride final : public Component {
 public:
  /// The animator's integer.
  static constexpr const char* kPace = "pace";
  enum Pace { kStill, kWalking, kRunning };

  struct Gait {
    Animator::State* state;
    float metresASecond;  ///< At which its clip was made.
  };
  std::vector<Gait> gaits;

 private:
  void Start() override;
  void LateUpdate() override;

  Handle<Animator> animator_;
  Vec3 lastPosition_ = kZero;
  float speed_ = 0.0f;
};

}  // namespace game
