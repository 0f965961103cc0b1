/*
 * Counts weapon shipments down as they report their destruction; the last completes the first
 * objective and asks for the level to finish. Start leaves only the first one visible, and the
 * others wait for ShowShipment.
 */
#include "missions/objectives/WeaponRepositoryManager.h"

#include "foundation/GameState.h"
#include "missions/CurrentMission.h"
#include "missions/objectives/WeaponRepository.h"

namespace game {

void WeaponRepositoryManager::Awake() {
  if (MissionIs(AllMissions::k_SeaPortFirst)) {
    instance = this;
  } else {
    object().SetActive(false).Destroy();
  }
}

void WeaponRepositoryManager::Start() {
  weaponObjectsCount = static_cast<int>(weaponObjects.size());
  for (const Handle<WeaponRepository>& shipment : weaponObjects) Hide(shipment->object());
  ShowShipment(0);
}

void WeaponRepositoryManager::ShowShipment(int index) {
  if (index >= std::ssize(weaponObjects)) return log::Error("There is no shipment {}", index);
  if (weaponObjects[index]) Show(weaponObjects[index]->object());
}

void WeaponRepositoryManager::WeaponRepositoryDestroyed() {
  const int total = static_cast<int>(weaponObjects.size());
  // The count is lowered inside the call: with 3 shipments the first report leaves 2, and the
  // banner shows 3 - 2 = 1.
  AnnounceCount("Shipments Destroyed", ": ", total - --weaponObjectsCount, total, 1.0f);
  if (weaponObjectsCount > 0) return;
  CompleteObjective(0);
  GameState::GetInstance().shouldFinishLevel = true;
}

}  // namespace game
