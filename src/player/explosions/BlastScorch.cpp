/*
 * Casts one ray down from the blast and lays the mark where it meets the world.
 */
#include "player/explosions/BlastScorch.h"

#include "engine/physics/Physics.h"
#include "foundation/Layers.h"

namespace game {

void BlastScorch::Start() {
  constexpr float kLift = 0.04f;
  constexpr float kLife = 12.0f;
  // The raised start uses up part of the reach: with 1.5, the ground may lie 1.2 below the blast.
  const Vec3 above = object().position() + kUp * 0.3f;
  const auto ground = physics::Raycast(above, kDown, reach, MaskOf(layers::kWorld));
  if (!ground) return;
  Instantiate(mark, ground->point + ground->normal * kLift, FromToRotation(kUp, ground->normal))
      .Destroy(kLife);
}

}  // namespace game
