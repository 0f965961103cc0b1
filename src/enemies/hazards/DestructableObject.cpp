/*
 * Destroys a mission target once, starting its collapse and effects, dropping its map marker and
 * telling the DestructibleManager.
 */
#include "enemies/hazards/DestructableObject.h"

#include "engine/animation/Animator.h"
#include "missions/hud/MapMarker.h"
#include "missions/objectives/DestructibleManager.h"
#include "player/Sounds.h"

namespace game {

void DestructableObject::Destruct() {
  // Later calls stop here, so the manager hears of each target once.
  if (std::exchange(destructed, true)) return;
  if (rigidBodies.size() >= 2 && rigidBodies[1]) {
    if (auto* collapse = rigidBodies[1]->object().GetInChildren<Animator>())
      collapse->SetEnabled(true);
  }
  if (explosionEffect) explosionEffect->SetActive(true);
  PlayEffect(object().Get<AudioSource>(), explosionSound);
  if (MapMarker* marker = object().Get<MapMarker>()) marker->Remove();
  if (DestructibleManager::instance) DestructibleManager::instance->Destruct();
}

}  // namespace game
