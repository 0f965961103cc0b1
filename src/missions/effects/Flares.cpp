/*
 * Launches flares at intervals and moves each one upward until its speed is spent.
 */
#include "missions/effects/Flares.h"

#include "engine/render/Light.h"

namespace game {

Routine FlareSpawner::Launch() {
  while (true) {
    co_await Seconds(spawnDelay);
    Instantiate(flarePrefab, object().position());
  }
}

void TorchFlare::Update() {
  const float flicker = std::sin(time::Now() * frequency) * frequency * 0.5f;
  halo->range += (flicker - decelerateSpeed) * time::Delta();
  object().Move(kUp * startSpeed * time::Delta());
  // At the defaults, 4.0 falling by 0.5 a second reaches zero after 8 seconds.
  startSpeed -= decelerateSpeed * time::Delta();
  if (startSpeed <= 0.0f) object().Destroy();
}

}  // namespace game
