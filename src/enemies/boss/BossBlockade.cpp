#include "enemies/boss/BossBlockade.h"

#include "missions/objectives/ObjectivesManager.h"

namespace game {

void BossBlockade::OnCollisionEnter(const Collision& /*collision*/) {
  if (std::exchange(notificationShown, true)) return;
  After(5.0f, &BossBlockade::ResetNotification);
  if (ObjectivesManager::instance) {
    ObjectivesManager::instance->ShowNotificiationAlert(
        "Area locked. Clear the other location first.", 0.0f);
  }
}

}  // namespace game
