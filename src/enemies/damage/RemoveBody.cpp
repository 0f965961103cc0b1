/*
 * Destroys the body when its time is up, first unparenting the pickup so that it survives.
 */
#include "enemies/damage/RemoveBody.h"

namespace game {

void RemoveBody::PhysicsUpdate() {
  if (time::Now() <= startTime_ + bodyStayTime) return;
  if (GunPickup) GunPickup->SetParent(nullptr);
  object().Destroy();
}

}  // namespace game
