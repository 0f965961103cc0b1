/*
 * Lends out pickups from a pool, with each object's own active flag telling taken from spare.
 */
#include "player/pickups/AmmoPickupManager.h"

namespace game {

void AmmoPickupManager::Start() {
  for (const Handle<Object>& pickup : ammoPickupPool) PutAway(pickup);
}

Object* AmmoPickupManager::GetPickupFromPool() {
  for (const Handle<Object>& pickup : ammoPickupPool) {
    // Activating it marks it as taken, so the next call passes it over.
    if (pickup && !pickup->activeSelf()) return &pickup->SetActive(true);
  }
  return nullptr;
}

void AmmoPickupManager::ReturnBulletToPool(Handle<Object> pickup, float seconds) {
  After(seconds, &AmmoPickupManager::PutAway, pickup);
}

void AmmoPickupManager::PutAway(Handle<Object> pickup) {
  if (pickup) pickup->SetActive(false);
}

}  // namespace game
