/*
 * Announces the locked area on the first bump, then keeps quiet for five seconds however often the
 * player touches it.
 */
#include "enemies/boss/BossBlockade.h"

#include "missions/CurrentMission.h"

namespace game {

void BossBlockade::OnCollisionEnter(const Collision& /*collision*/) {
  if (std::exchange(notificationShown, true)) return;
  After(5.0f, &BossBlockade::ResetNotification);
  Announce("Area locked. Clear the other location first.");
}

}  // namespace game
