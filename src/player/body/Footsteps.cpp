/*
 * Picks and plays the sound of a step from the body's state and the tag of the ground, and
 * supplies the landing sound that FindGround stores. Prone, climbing and water come before the
 * ground test, so they sound even when the body is not grounded.
 */
#include "player/body/Footsteps.h"

#include "foundation/Tags.h"
#include "player/body/FPSRigidBodyWalker.h"

namespace game {

namespace {

constexpr float kQuietAfterLanding = 0.3f;

}  // namespace

void Footsteps::FootstepSfx() {
  if (const SoundList* steps = Steps()) PlayEffectAt(AnyOf(*steps), eye().position(), volumeAmt);
}

const SoundList* Footsteps::Steps() const {
  const FPSRigidBodyWalker& body = walker();
  if (body.prone) return &proneSteps;
  if (body.climbing) return &climbSounds;
  if (body.inWater) return &waterSounds;
  // Null means silence: in the air, and for 0.3 seconds after a landing.
  if (!body.grounded || time::Now() <= body.landStartTime + kQuietAfterLanding) return nullptr;
  if (materialType == tags::kWood) return &woodSteps;
  if (materialType == tags::kMetal) return &metalSteps;
  if (materialType == tags::kDirt) return &dirtSteps;
  if (materialType == tags::kStone) return &stoneSteps;
  return &defaultSteps;
}

const Sound& Footsteps::LandingSound() const {
  if (materialType == tags::kWater) return waterLand;
  if (materialType == tags::kMetal) return metalLand;
  if (materialType == tags::kWood) return woodLand;
  if (materialType == tags::kStone) return stoneLand;
  return dirtLand;
}

}  // namespace game
