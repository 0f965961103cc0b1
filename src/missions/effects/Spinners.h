#pragma once

#include "foundation/Common.h"

namespace game {

/// Turns a showpiece slowly, from a little to the left of how it was placed.
class rotateMe final : public Component {
 private:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void TurnBy(float degrees);

  Quat orignalRot_ = kNoRotation;
};

/// Spins its object about the vertical.
class Rotate final : public Component {
 private:
  void Start() override { angle_ = object().eulerAngles(); }
  void Update() override;

  Vec3 angle_;
};

/// Scrolls the texture of the mesh beside it.
class TextureOffsetIterate final : public Component {
 public:
  /// For each physics step.
  float xOffset = 0.01f;
  float yOffset = 0.0f;
  bool iterate = true;

 private:
  void PhysicsUpdate() override;
};

}  // namespace game
