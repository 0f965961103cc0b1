/*
 * Gathers the Hit parts below it at the start, and destroys them and the listed extras together
 * when the shipment is hit.
 */
#include "missions/objectives/WeaponRepository.h"

#include "missions/objectives/WeaponRepositoryManager.h"
#include "player/explosions/Hit.h"

namespace game {

void WeaponRepository::Start() {
  for (Hit* part : object().GetAllInChildren<Hit>()) blockageObjects_.emplace_back(part);
}

void WeaponRepository::DestroyWeaponRepository() {
  // Marked before anything is destroyed, so a repeated call returns here and the manager counts
  // the shipment once.
  if (std::exchange(destroyed, true)) return;
  for (const Handle<Object>& thing : destroyables) {
    if (thing) thing->Destroy();
  }
  for (const Handle<Hit>& part : blockageObjects_) {
    if (part) part->DestroyIt();
  }
  WeaponRepositoryManager::instance->WeaponRepositoryDestroyed();
  object().Destroy();
}

}  // namespace game
