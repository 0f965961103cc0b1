/*
 * Turns, walks and drops a character one frame at a time, steering in the horizontal plane, with
 * its speed tied to how well it faces the goal.
 */
#include "enemies/routes/Steps.h"

#include "engine/physics/CharacterController.h"

namespace game {

void TurnTowards(Object& walker, Vec3 point, float share) {
  const Vec3 direction = Flat(point - walker.position());
  // A point straight above or below gives no heading to turn to.
  if (Length(direction) < 0.1f) return;
  const float yaw = Yaw(walker.forward());
  const float turn = DeltaAngle(yaw, Yaw(direction)) * Clamp01(share);
  if (std::abs(turn) > 0.01f) walker.SetRotation(Euler(0.0f, yaw + turn, 0.0f));
}

float StepTowards(Object& walker, Vec3 point, float speed, float rotationSpeed) {
  TurnTowards(walker, point, rotationSpeed * time::Delta());
  // At 60 degrees off the line the walker moves at half speed; from 90 degrees on it only turns.
  speed *= Clamp01(Dot(walker.forward(), Normalized(Flat(point - walker.position()))));
  if (auto* controller = walker.Get<CharacterController>()) {
    controller->SimpleMove(walker.forward() * speed);
  }
  return speed;
}

bool Falls(Object& walker) {
  auto* controller = walker.Get<CharacterController>();
  if (!controller || controller->grounded()) return false;
  controller->SimpleMove(kZero);
  return true;
}

}  // namespace game
