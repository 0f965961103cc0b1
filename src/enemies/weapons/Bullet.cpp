/*
 * Moves by game time but expires by real time, so slow motion shortens its path.
 */
#include "enemies/weapons/Bullet.h"

namespace game {

void Bullet::Update() {
  if (time::RealNow() - startTime_ < 2.0f) {
    object().MoveLocal(kForward * (0.8f * time::Delta()));
  } else {
    object().Destroy();
  }
}

}  // namespace game
