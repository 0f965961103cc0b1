#pragma once

#include "foundation/Common.h"

// Components that only say what their object is.
namespace game {

class MiniMapController final : public Component {};
class WaterZone final : public Component {};
class musicController final : public Component {};
class soundfxController final : public Component {};
class playActive final : public Component {};

/// Records the scale that an explosion was made for.
class ExplosionsParticleSystemScaler final : public Component {
 public:
  float particlesScale = 1.0f;
  float oldScale = 0.0f;

 private:
  void Start() override { oldScale = particlesScale; }
};

}  // namespace game
