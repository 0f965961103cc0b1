#pragma once

#include "player/RigPart.h"
#include "player/Sounds.h"

namespace game {

/// The sounds of steps and landings, by the surface under the body.
class Footsteps final : public RigPart {
 public:
  /// The tag of the ground; the body sets it.
  std::string materialType;
  float volumeAmt = 1.0f;

  SoundList defaultSteps;
  SoundList dirtSteps;
  SoundList woodSteps;
  SoundList metalSteps;
  SoundList stoneSteps;
  SoundList waterSounds;
  SoundList climbSounds;
  SoundList proneSteps;
  Sound dirtLand;
  Sound woodLand;
  Sound metalLand;
  Sound stoneLand;
  Sound waterLand;

  void FootstepSfx();
  const Sound& LandingSound() const;

 private:
  const SoundList* Steps() const;
};

}  // namespace game
