/*
 * Turns the arrow toward the target while both target and player exist; losing either switches it
 * off until EnableGPSIndicator is called again.
 */
#include "missions/objectives/GPSIndicator.h"

#include "missions/GameController.h"

namespace game {

void GPSIndicator::Start() {
  arrow->SetActive(false);
  player = GameController::instance->player1;
}

void GPSIndicator::EnableGPSIndicator(Handle<Object> targetTransform) {
  if (!targetTransform || !player) return log::Error("Missing Object Reference");
  target = targetTransform;
  arrow->SetActive(true);
  isActive = true;
}

void GPSIndicator::DisableGPSIndicator() {
  arrow->SetActive(false);
  isActive = false;
}

void GPSIndicator::Update() {
  if (!target || !player) DisableGPSIndicator();
  if (!isActive) return;
  const Vec3 toGoal = target->position() - player->position();
  // Angle carries no side, so the sign of the cross product's y adds it: goals equally far to the
  // left and right give opposite bearings.
  const float bearing = Angle(player->forward(), toGoal) * Sign(Cross(player->forward(), toGoal).y);
  const Vec3 angles = arrow->localEulerAngles();
  arrow->SetLocalEulerAngles({angles.x, angles.y, -bearing});
}

}  // namespace game
