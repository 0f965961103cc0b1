#pragma once

#include "foundation/Common.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

/// Fades a bullet mark in time, and removes it with the surface that it lies on.
class FadeOutDecals final : public Component {
 public:
  float markDuration = 10.0f;  ///< Seconds before the fade.
  /// Of a surface that can break.
  Handle<MeshRenderer> hitMesh;

 private:
  void Start() override { startTime = time::Now(); }
  void Update() override;

  float startTime = 0.0f;
};

}  // namespace game
