#pragma once

#include "foundation/Common.h"

namespace engine {
class Animator;
}

namespace game {

/// The camera that shows a mission's opening, before the player takes over.
class StartCamScript final : public Component {
 public:
  Handle<Animator> animator;
  float rotationSpeed = 2.0f;
  float zoomSpeed = 3.0f;  ///< Degrees of view a second.

  /// Turns to follow the target, and stops zooming.
  void AssignStartCameraTarget(Handle<Object> target);
  /// Stops following. Only a widening zoom moves, and its end begins the mission.
  void AssignStartCamZoom(float fov);
  void StartAnim();
  void ZoomOutComplete();

 private:
  enum class Mode { Still, Follow, ZoomOut };

  void Start() override;
  void Update() override;

  Mode mode_ = Mode::Still;
  Handle<Object> target_;
  float targetFOV_ = 0.0f;
};

/// The hook for the end of a start camera's animation: it fades out and begins the mission.
void StartCameraAnimationEnd(Animator& animator);

}  // namespace game
