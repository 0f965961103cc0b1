/*
 * Moves a character against the physics world through a Mover and reports what blocked it to the
 * object's listeners. SimpleMove adds a fall to a level velocity and leaves the rest to Move.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/physics/bullet/Mover.h"

namespace engine {
namespace {

/// Enough of a fall in each move for one who stands to feel the ground.
constexpr float kLeastDrop = 0.005f;

}  // namespace

CollisionFlags CharacterController::Move(Vec3 offset) {
  if (!running() || offset == kZero) return flags_;
  physics::Mover mover(*this, object(), {slopeLimit, stepOffset});
  mover.Move(offset, flags_.below && offset.y <= 0.0f);
  object().Move(mover.moved());
  flags_ = mover.flags();
  // Taken from the distance really covered, not the one asked for, and zero while time stands
  // still.
  velocity_ = time::Delta() > 0.0f ? mover.moved() / time::Delta() : kZero;

  for (const physics::Touch& touch : mover.blockers()) {
    const ControllerHit hit{touch.proxy->collider, touch.point, touch.normal, Normalized(offset)};
    object().Send(&ControllerListener::OnControllerHit, hit);
  }
  return flags_;
}

bool CharacterController::SimpleMove(Vec3 velocity) {
  const float seconds = time::Delta();
  if (seconds <= 0.0f) return grounded();
  // On the ground the fall starts afresh in every call. With a gravity of -10 and a step of 0.02 s
  // it is 0.2 * 0.02 = 0.004, which kLeastDrop raises to 0.005.
  fallSpeed_ = (grounded() ? 0.0f : fallSpeed_) - physics::kGravity.y * seconds;
  Move(Flat(velocity) * seconds + kDown * std::max(fallSpeed_ * seconds, kLeastDrop));
  return grounded();
}

}  // namespace engine
