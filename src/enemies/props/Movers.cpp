/*
 * Shuttles lifts and platforms by setting the direction past each end; it is assigned, not
 * flipped, so several frames beyond an end can't reverse it twice.
 */
#include "enemies/props/Movers.h"

namespace game {
namespace {

// 1 at 60 frames a second, 2 at 30.
float FramesPassed() { return time::Delta() * 60.0f; }

}  // namespace

void MovingElevator::Update() {
  const float height = object().position().y;
  if (height > top_) {
    direction = -1.0f;
  } else if (height < pointB->position().y) {
    direction = 1.0f;
  }
  object().Move(kUp * (FramesPassed() * speed * direction));
}

void MovingPlatform::Update() {
  const float z = object().position().z;
  if (z < pointA->position().z) {
    direction = 1.0f;
  } else if (z > pointB->position().z) {
    direction = -1.0f;
  }
  object().Move((kForward - kRight) * (FramesPassed() * speed * direction));
}

}  // namespace game
