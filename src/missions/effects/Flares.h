#pragma once

#include "foundation/Common.h"

namespace engine {
class Light;
}

namespace game {

/// Sends up a flare at a steady rate.
class FlareSpawner final : public Component {
 public:
  Prefab flarePrefab;
  float spawnDelay = 0.0f;

 private:
  void Start() override { Run(&FlareSpawner::Launch); }
  Routine Launch();
};

/// A flare that climbs ever more slowly, flickering, and burns out at the top.
class TorchFlare final : public Component {
 public:
  Handle<Light> halo;
  float frequency = 0.0f;
  float startSpeed = 4.0f;
  float decelerateSpeed = 0.5f;

 private:
  void Update() override;
};

}  // namespace game
