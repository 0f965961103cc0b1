/*
 * Breaks a piece of scenery after a hard collision or a direct call, leaves debris at a random
 * turn and tells the blockage above it, if there is one.
 */
#include "player/explosions/Hit.h"

#include "missions/objectives/BlockageManager.h"

namespace game {

namespace {

constexpr float kBreakingImpulse = 25.0f;

}  // namespace

void Hit::OnCollisionEnter(const Collision& collision) {
  if (Length(collision.impulse) > kBreakingImpulse) DestroyIt();
}

void Hit::DestroyIt() {
  // Set before anything else, so a second call neither leaves more debris nor counts the piece
  // twice.
  if (std::exchange(destroyed, true)) return;
  if (DestroyedObject) {
    const Vec3 turn{random::Range(0, 180), random::Range(0, 180), random::Range(0, 180)};
    Instantiate(DestroyedObject, object().position(), object().rotation() * Euler(turn));
  }
  if (auto* blockage = object().GetInParents<BlockageManager>()) blockage->AnObjectDestroyed();
  object().Destroy();
}

}  // namespace game
