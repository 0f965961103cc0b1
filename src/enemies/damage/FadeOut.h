#pragma once

#include "foundation/Common.h"

namespace game {

/// Fades the meshes on and below its object, and then destroys the object's parent.
class FadeOut final : public Component {
 public:
  float bodyFadeTime = 5.0f;

  /// Starts fading in five seconds.
  void EnableFading();
  void StartFading();

 private:
  Routine Fade();
};

/// Takes every mesh on and below an object from solid to unseen.
Routine FadeAway(Handle<Object> body, float seconds);

}  // namespace game
