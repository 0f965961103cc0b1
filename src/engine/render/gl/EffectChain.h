#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/gl/Textures.h"

namespace engine::gl {

/// Catches the first cameras' picture when it needs more work before it reaches the screen: an
/// effect, or enlarging after being drawn small for a slow driver.
class EffectChain {
 public:
  /// Returns how many of the cameras must draw onto `stage()`; often none.
  int Begin(const std::vector<Camera*>& cameras, Vec2 screenSize);
  Surface stage() const { return Surface::Of(stage_); }
  void Finish(const Surface& screen);

 private:
  const NightVision* nightVision_ = nullptr;
  const MotionBlur* motionBlur_ = nullptr;
  Texture stage_;
  Texture trace_;  ///< The blurred picture so far.
};

}  // namespace engine::gl
